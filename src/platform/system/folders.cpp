/*
 * Finds the program's assets and the place for its saves, and locks that place against a second
 * copy of the game. Missing assets, no place to save and a folder already in use end in
 * exceptions; a folder that cannot be made or opened does not.
 */
#include "platform/system/folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/host/host.h"

namespace zest {

namespace fs = std::filesystem;

// Follows the kernel's link to the executable, so the working directory does not matter.
fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path FindAssetFolder() {
  const fs::path beside = ProgramFolder() / "assets";
  const fs::path installed = ProgramFolder().parent_path() / "share/zestwick";
  for (const fs::path& folder : {beside, installed}) {
    // With an error code, a folder that cannot be looked into counts as missing, and the next one
    // is tried.
    std::error_code error;
    if (fs::exists(folder / "art/common/index.txt", error) && fs::exists(folder / "fonts", error))
      return folder;
  }
  throw std::runtime_error("the game's assets are missing from " + beside.string() + " and " +
                           installed.string());
}

fs::path UserDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "zestwick";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zestwick";
  throw std::runtime_error("there is nowhere to save: set HOME or XDG_DATA_HOME");
}

DataFolderLock::DataFolderLock(const fs::path& folder, Device& device) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // The lock is on the folder itself: it needs no room on the disk, and ends with the process.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // LOCK_NB fails at once instead of waiting for the other copy. Other locking errors let the game
  // run on without the lock.
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(descriptor);
    device.TellPlayer("Zestwick is already running",
                      fmt::format("Zestwick is already open with your saved game, in\n{}\n\n"
                                  "Two copies at once would undo each other's progress, so this one closes "
                                  "now. Play on in the one that is open.",
                                  folder.string()));
    throw std::runtime_error("the game is already running with the saved data in " + folder.string());
  }
}

DataFolderLock::~DataFolderLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace zest
