// Moments on the player's own wall clock, and the text in which they are saved.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zest {

/// Local date and time. Add and subtract `std::chrono` durations; a difference counts seconds.
using DateTime = std::chrono::local_seconds;

/// Midnight on 1 January of the year 1, which stands for "never".
inline constexpr DateTime kZeroDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

/// The midnight that began that day, for comparing calendar dates.
constexpr DateTime DateOf(DateTime moment) { return std::chrono::floor<std::chrono::days>(moment); }

DateTime ToLocalTime(std::chrono::system_clock::time_point moment);

/// "2026-03-09 07:05:00", whatever the locale.
std::string ToDateText(DateTime moment);

/// `kZeroDate` for an empty text and for anything else that is not a date text.
DateTime ParseDateText(std::string_view text);

/// "Mon, 09 Mar 2026 07:05:00 GMT" in local time; `kZeroDate` for anything else.
DateTime ParseHttpDate(const std::string& header);

}  // namespace zest
