/*
 * Trims, splits and fills in text, reads numbers from it and formats countdowns. ParseInt and
 * ParseFloat share one template, which accepts a text only if the number uses up all of it. Trim
 * returns a view and not a copy, so its result must not outlive the text it was given.
 */
#include "data/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace zest {
namespace {

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and is
  // refused; without the second test it would be read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Empty text and numbers out of range set the error, while "12a" is caught because reading stops
  // before the end.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string FillIn(std::string_view text, std::string_view mark, int number) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) return std::string(text);
  // Only the text after the mark is searched again, so the inserted number is never taken for a
  // mark. The mark must not be empty: it would be found at once each time and the recursion would
  // not end.
  return fmt::format("{}{}{}", text.substr(0, at), number,
                     FillIn(text.substr(at + mark.size()), mark, number));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const auto end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  // from_chars also reads "inf" and "nan" as floats, and these are turned away here.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

// For 4025 seconds there are 67 whole minutes and 1 whole hour: kHours and kShortest give
// "01:07:05", the other two "67:05".
std::string FormatCountdown(std::int64_t seconds, CountdownStyle style) {
  const std::int64_t left = std::max<std::int64_t>(seconds, 0);
  const std::int64_t minutes = left / 60;
  const std::int64_t hours = minutes / 60;
  const bool shortest = style == CountdownStyle::kShortest;

  if (style == CountdownStyle::kHours || (shortest && hours > 0)) {
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes % 60, left % 60);
  }
  if (shortest && minutes == 0) return fmt::format("{:02}", left);
  if (style == CountdownStyle::kUnpadded && minutes > 0) return fmt::format("{}:{:02}", minutes, left % 60);
  return fmt::format("{:02}:{:02}", minutes, left % 60);
}

}  // namespace zest
