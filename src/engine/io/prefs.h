// The saved game: integers, floats and strings by key.
//
// They live in memory and may be read on every frame. Changes reach the file together, between frames: within
// a second, or at the end of a frame that calls Save. A key that is missing, or holds another type, reads as
// the fallback.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zest {

/// A prefix completed by a number, without allocating: Key("r6l", 3) is "r6l3".
class Key {
 public:
  Key(std::string_view prefix, int number);
  operator std::string_view() const { return {letters.data(), length}; }

 private:
  std::array<char, 56> letters;
  std::size_t length;
};

namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// Whether the key holds the string "true".
bool Flag(std::string_view key);
/// Compares without copying.
bool Holds(std::string_view key, std::string_view text);
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Stores "true" or "false".
void SetFlag(std::string_view key, bool value);
/// Adds to an integer (0 if missing), stopping at the ends of its range, and returns the sum.
int Add(std::string_view key, int amount = 1);
void Delete(std::string_view key);
void DeleteAll();

void Save();

}  // namespace Prefs
}  // namespace zest
