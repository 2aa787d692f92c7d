// Where preferences outlive the process.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zest {

using PreferenceValue = std::variant<int, float, std::string>;

struct PreferenceEntry {
  std::string key;
  std::optional<PreferenceValue> value;  ///< Empty: the key is deleted.
};

class PreferenceFile {
 public:
  virtual ~PreferenceFile() = default;

  virtual std::vector<PreferenceEntry> Load() = 0;
  /// All of the changes or none. After false the engine offers them again with its next save.
  virtual bool Write(const std::vector<PreferenceEntry>& changes) = 0;
};

}  // namespace zest
