// Reading numbers and lists out of text, and writing the countdowns that the player sees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zest {

std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The text with the number in place of every `mark`.
std::string FillIn(std::string_view text, std::string_view mark, int number);

/// The pieces between separators, empty ones included: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The whole text as a decimal number, whatever the locale. A sign and surrounding blanks are allowed;
/// anything else, or a number that does not fit, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

enum class CountdownStyle {
  kHours,     ///< "00:07:05"
  kMinutes,   ///< "07:05"; the minutes may exceed 59
  kShortest,  ///< "01:07:05", "07:05" or "05": leading fields that are zero are left out
  kUnpadded,  ///< "7:05", but "00:42" in the last minute
};

/// Time that has run out shows as zero.
std::string FormatCountdown(std::int64_t seconds, CountdownStyle style);

}  // namespace zest
