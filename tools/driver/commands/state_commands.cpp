// The saved game.
#include "driver/commands/command.h"
#include "engine/io/preference_store.h"
#include "engine/io/prefs.h"

namespace zest {
namespace {

// A key that is not stored answers with null, the same value that deletes it in Set.
void Get(Driver&, const std::string& key, Json& answer) {
  const PreferenceValue* value = PreferenceStore::Find(key);
  answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

// The JSON type decides what is stored, so 5 becomes an integer and 5.0 a float. Booleans, lists
// and objects end in the exception.
void Store(const std::string& key, const Json& value) {
  if (value.is_null()) return Prefs::Delete(key);
  if (value.is_string()) return Prefs::SetString(key, value.get<std::string>());
  if (value.is_number_float()) return Prefs::SetFloat(key, value.get<float>());
  // The comparison refuses integers that do not fit: 5000000000 would be cut to 705032704, which
  // is not equal, and so it throws.
  if (value.is_number_integer() && value == value.get<int>()) return Prefs::SetInt(key, value.get<int>());
  throw std::runtime_error("a preference holds a 32-bit integer, a float or a string");
}

void Set(Driver& driver, const std::string& arguments, Json& answer) {
  // A key may have spaces too: the value starts after the first one that JSON follows.
  for (auto space = arguments.find(' '); space != std::string::npos; space = arguments.find(' ', space + 1)) {
    // The whole rest must be one JSON value. In "Level 1 5" the first space is followed by "1 5",
    // which is two, so the key becomes "Level 1" and the value 5.
    if (!Json::accept(arguments.substr(space))) continue;
    const std::string key = arguments.substr(0, space);
    Store(key, Json::parse(arguments.substr(space)));
    // Answers with what the store now holds, not with what was typed.
    return Get(driver, key, answer);
  }
  throw std::runtime_error("expected a key and a JSON value");
}

}  // namespace

std::vector<Command> StateCommands() {
  return {
      {"get", "KEY: a preference", Get},
      {"set", "KEY VALUE: sets it to 5, 5.0 or \"text\"; null deletes it", Set},
  };
}

}  // namespace zest
