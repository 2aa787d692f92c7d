/*
 * Reads the whole preferences table in one go and writes changes back in one transaction, over a
 * connection that is kept until the next Load or failure. SQLite errors travel as DatabaseError
 * and end in Load and Write, which turn them into log lines, messages to the player and a plain
 * result. Load also settles in mayWrite whether later writes may touch the file, so it belongs
 * before the first Write, which would otherwise go by the default and know nothing of damage.
 */
#include "platform/preference_database.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/handle.h"

namespace zest {
namespace {

namespace fs = std::filesystem;

using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

// Keeps SQLite's result code beside the message, so that Load can tell damage from mere lack of
// access. The base class copies the message, which must outlive the connection that SQLite's own
// text belongs to.
struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const char* message) : std::runtime_error(message), code(code) {}

  /// A plain error from our own fixed statements means that the tables are not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

// The text is fetched before its length, since fetching may convert the value and change its size.
// Passing the length keeps zero bytes inside the text; NULL gives an empty string.
std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The value column has no declared type, so each row's own storage class decides. Integers are
// clamped to the range of int: a stored 3000000000 is read as 2147483647. NULL and blobs give
// nothing, and ReadAll leaves such rows out.
std::optional<PreferenceValue> ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT: return TextAt(row, column);
    default: return std::nullopt;
  }
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
// SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must stay alive and
// unchanged until the statement has been stepped.
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// The file as SQLite names one that nobody writes to, which needs no lock and no log beside it.
std::string ImmutableUri(const fs::path& file) {
  // Each byte is escaped, so that a ?, # or % in the path is not read as part of the URI's syntax:
  // "/a" becomes "%2f%61". The unsigned type keeps bytes above 7f at two digits without a sign.
  std::string uri = "file:";
  for (const unsigned char letter : file.string()) uri += fmt::format("%{:02x}", letter);
  return uri + "?immutable=1";
}

}  // namespace

/// Every operation throws a DatabaseError if it fails. Closing rolls back what was not committed.
class PreferenceDatabase::Connection {
 public:
  enum class Access { kReadWrite, kReadOnly };

  Connection(const fs::path& file, Access access) {
    // A failed open usually still yields a handle. It is stored before the check, because Check
    // reads the message from it and it must be closed even when the constructor throws.
    sqlite3* opened = nullptr;
    const int code = access == Access::kReadOnly
                         ? sqlite3_open_v2(ImmutableUri(file).c_str(), &opened,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                         : sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    Check(code);
    if (access == Access::kReadOnly) return;
    // Exclusive locking needs no shared-memory file, so the saved game opens on a full disk too.
    Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  }

  // Check lets both SQLITE_ROW and SQLITE_DONE through, so the loop ends after the last row, while
  // an error on the way throws and no partial list gets out.
  std::vector<PreferenceEntry> ReadAll() {
    const Statement select = Prepare("SELECT key, value FROM preferences");
    std::vector<PreferenceEntry> entries;
    while (Check(sqlite3_step(select.get())) == SQLITE_ROW) {
      if (auto value = ValueAt(select.get(), 1))
        entries.push_back({TextAt(select.get(), 0), std::move(value)});
    }
    return entries;
  }

  // Applies the changes in order, so the last one for a key wins. A change without a value deletes
  // its row, and deleting an absent key is no error. If a step throws, the transaction is still
  // open, and the caller must drop this connection to undo it.
  void Write(const std::vector<PreferenceEntry>& changes) {
    const Statement replace = Prepare("REPLACE INTO preferences (key, value) VALUES (?, ?)");
    const Statement remove = Prepare("DELETE FROM preferences WHERE key = ?");
    Run("BEGIN");
    for (const PreferenceEntry& change : changes) {
      sqlite3_stmt* statement = change.value ? replace.get() : remove.get();
      Bind(statement, 1, change.key);
      if (change.value) std::visit([&](const auto& value) { Bind(statement, 2, value); }, *change.value);
      Check(sqlite3_step(statement));
      // A statement takes new bindings only after a reset, and the next change may use the same
      // one.
      sqlite3_reset(statement);
    }
    Run("COMMIT");
  }

 private:
  // Must directly follow the call it checks, since the message is that of the connection's latest
  // call. Hands the code back for ReadAll to tell a row from the end.
  int Check(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw DatabaseError(code, sqlite3_errmsg(database.get()));
  }

  void Run(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  // sqlite3_close refuses while statements remain, so they are kept as locals of the methods and
  // are gone before this is.
  Handle<sqlite3, sqlite3_close> database;
};

PreferenceDatabase::PreferenceDatabase(const fs::path& dataFolder, Device& device)
    : file(dataFolder / kFileName), device(device) {}

// Defined here because the unique_ptr can delete a Connection only where that class is complete.
PreferenceDatabase::~PreferenceDatabase() = default;

// Starts afresh on each call: the old connection goes first, with its exclusive lock, and an
// earlier ban on writing is forgotten.
std::vector<PreferenceEntry> PreferenceDatabase::Load() {
  connection.reset();
  mayWrite = true;
  // No file means a new game, and the first Write creates one. If its existence cannot be
  // determined, opening it goes ahead and SQLite reports what is wrong.
  if (std::error_code error; !fs::exists(file, error) && !error) return {};
  try {
    connection = std::make_unique<Connection>(file, Connection::Access::kReadWrite);
    return connection->ReadAll();
  } catch (const DatabaseError& error) {
    // If opening worked and reading failed, the connection still holds the file, and must let go
    // before it is renamed or opened another way.
    connection.reset();
    device.Log(LogLevel::kError, fmt::format("{} cannot be opened: {}", file.string(), error.what()));
    if (!error.IsDamage()) return LoadWithoutWriting();
    const fs::path keptAs = SetAside();
    // SetAside gives back the original path when the move failed. Writing then stays forbidden, or
    // a new game would go into the damaged file.
    mayWrite = keptAs != file;
    device.TellPlayer("Your saved game was damaged",
                      fmt::format("Zestwick could not read your saved game, so a new game begins.\n\n"
                                  "The damaged file is kept, unchanged, as\n{}",
                                  keptAs.string()));
    return {};
  }
}

std::vector<PreferenceEntry> PreferenceDatabase::LoadWithoutWriting() {
  // This way of reading does not see the latest saves in the write-ahead log, which must then stay as it is.
  std::error_code noLog;
  // A missing log makes file_size fail and sets noLog, so writing stays allowed, as with an empty
  // log. A log of 4096 bytes forbids it.
  mayWrite = fs::file_size(file.string() + "-wal", noLog) == 0 || noLog;
  try {
    return Connection(file, Connection::Access::kReadOnly).ReadAll();
  } catch (const DatabaseError&) {
    std::error_code error;
    // When even this reading fails, only a file of zero bytes may be written to, as it has nothing
    // to lose. A failed file_size gives the largest number, not 0, and so forbids writing.
    mayWrite = mayWrite && fs::file_size(file, error) == 0;
    return {};
  }
}

// Takes the first free number: with "damaged-1" there already, the file becomes "damaged-2". The
// database moves first, so if that fails its log stays beside it. The log gets the matching name
// under which SQLite looks for it; failing to move it, as when there is none, is ignored.
fs::path PreferenceDatabase::SetAside() {
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  if (error) return file;
  fs::rename(file.string() + "-wal", aside + "-wal", error);
  device.Log(LogLevel::kError, fmt::format("The damaged saved game is kept as {}", aside));
  return aside;
}

// A ban on writing is thrown like a real failure, so both are reported the same way. After a
// failure the connection is dropped and the next call opens a new one. Only the first failure
// since the last success is reported.
bool PreferenceDatabase::Write(const std::vector<PreferenceEntry>& changes) {
  try {
    if (!mayWrite) throw DatabaseError(SQLITE_READONLY, "it could not be read, and is left as it is");
    if (!connection) connection = std::make_unique<Connection>(file, Connection::Access::kReadWrite);
    connection->Write(changes);
    isFailing = false;
    return true;
  } catch (const DatabaseError& error) {
    connection.reset();
    if (!std::exchange(isFailing, true)) {
      device.Log(LogLevel::kError,
                 fmt::format("The game cannot be saved to {}: {}", file.string(), error.what()));
      device.TellPlayer(
          "Your progress cannot be saved",
          fmt::format("Zestwick cannot save your progress in\n{}\n\n"
                      "The disk may be full, or the folder read-only. You can play on, and the game keeps "
                      "trying to save, but what you do may be lost when you close it. What was saved there "
                      "before is left as it was.",
                      file.parent_path().string()));
    }
    return false;
  }
}

}  // namespace zest
