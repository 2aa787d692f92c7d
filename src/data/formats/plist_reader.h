// A whole XML property list with typed and nested values, as the promotion of other games uses.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zest {

struct PlistValue;
struct PlistEntry;
using PlistArray = std::vector<PlistValue>;

/// A dictionary that keeps the order of its document.
class PlistReader {
 public:
  static constexpr int kMaxDepth = 32;

  PlistReader() = default;
  explicit PlistReader(std::string_view file);

  /// Replaces the content by that of the document `file` (its text, not a path). Throws
  /// `std::invalid_argument` for a malformed or too deeply nested one, saying "Unsupported" if it holds
  /// an unknown kind of value. Entities that the document declares are never expanded or fetched.
  void Load(std::string_view file);

  /// A repeated key takes the new value and keeps its place.
  void Set(const std::string& key, PlistValue value);

  const std::vector<PlistEntry>& entries() const { return ordered; }
  const PlistValue* Find(std::string_view key) const;

  /// Null if the key is missing or holds another kind of value.
  template <typename T>
  const T* Get(std::string_view key) const;

 private:
  std::vector<PlistEntry> ordered;
  std::map<std::string, std::size_t, std::less<>> places;
};

struct PlistValue {
  std::variant<std::string, int, float, bool, PlistReader, PlistArray> value;

  template <typename T>
  const T* As() const {
    return std::get_if<T>(&value);
  }
};

struct PlistEntry {
  std::string key;
  PlistValue value;
};

template <typename T>
const T* PlistReader::Get(std::string_view key) const {
  const PlistValue* found = Find(key);
  return found ? found->As<T>() : nullptr;
}

}  // namespace zest
