/*
 * Converts between universal time, the player's wall clock and the saved text. Both the system
 * clock and the HTTP header pass through InLocalTime, which adds the zone's offset. Parsing a
 * saved text ends by formatting the result again with ToDateText, so the two must keep the same
 * layout.
 */
#include "data/date_text.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "data/text.h"

namespace zest {

namespace chrono = std::chrono;

namespace {

/// In whole seconds, for the system clock's own unit holds only the years from 1678 to 2262.
DateTime InLocalTime(std::time_t universal) {
  // The offset is the one in force at that moment, summer time included, so two moments in a year
  // can be shifted differently.
  std::tm local{};
  localtime_r(&universal, &local);
  return DateTime(chrono::seconds(universal + local.tm_gmtoff));
}

}  // namespace

DateTime ToLocalTime(chrono::system_clock::time_point moment) {
  return InLocalTime(chrono::system_clock::to_time_t(moment));
}

std::string ToDateText(DateTime moment) {
  const chrono::year_month_day date(chrono::floor<chrono::days>(moment));
  const chrono::hh_mm_ss time(moment - DateOf(moment));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

// A 0 in the shape stands for any digit, other characters must match, and so must the length,
// which keeps the fixed offsets below within the text. "2026-02-30 00:00:00" fits the shape but
// becomes 2 March, reads differently and is refused.
DateTime ParseDateText(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  const auto fits = [](char found, char wanted) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  };
  if (!std::ranges::equal(text, kShape, fits)) return kZeroDate;

  const auto field = [&](std::size_t at, std::size_t digits) {
    return ParseInt(text.substr(at, digits)).value_or(0);
  };
  const auto date = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
  const DateTime moment = chrono::local_days(date) + chrono::hours(field(11, 2)) +
                          chrono::minutes(field(14, 2)) + chrono::seconds(field(17, 2));
  // A field that is out of range has carried over into the next, and so no longer reads the same.
  return moment > kZeroDate && ToDateText(moment) == text ? moment : kZeroDate;
}

DateTime ParseHttpDate(const std::string& header) {
  std::istringstream text(header);
  // Day and month names in the header are English, so the global locale must not decide how they
  // are read. timegm then takes the fields as universal time, where mktime would take them as
  // local.
  text.imbue(std::locale::classic());
  std::tm universal{};
  text >> std::get_time(&universal, "%a, %d %b %Y %H:%M:%S GMT");
  return text ? InLocalTime(timegm(&universal)) : kZeroDate;
}

}  // namespace zest
