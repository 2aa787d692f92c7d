// The kinds of saved value that the preference store does not know by itself: remote switches and dates.
#pragma once

#include <algorithm>
#include <string_view>

#include "data/date_text.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"

namespace zest {

/// A remote setting that is "YES" or "NO"; one that was never set is off.
inline bool IsSwitchedOn(std::string_view key) { return Prefs::Holds(key, "YES"); }

/// What the device's clock shows.
inline DateTime LocalNow() { return ToLocalTime(Time::WallClock()); }

/// The time away since that moment. There is none since "never", nor on a clock that was set back.
inline float SecondsSince(DateTime moment) {
  const DateTime now = LocalNow();
  return moment == kZeroDate || moment > now ? 0 : static_cast<float>((now - moment).count());
}

/// What is left of a countdown: from 0 to `longest`, whatever the saved game holds.
inline float SavedSeconds(std::string_view key, float longest) {
  const float saved = Prefs::GetFloat(key);
  return saved > 0 ? std::min(saved, longest) : 0;
}

/// `kZeroDate` if none was saved.
inline DateTime SavedDate(std::string_view key) { return ParseDateText(Prefs::GetString(key)); }
inline void SaveDate(std::string_view key, DateTime moment) { Prefs::SetString(key, ToDateText(moment)); }

}  // namespace zest
