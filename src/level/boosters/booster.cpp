#include "level/boosters/booster.h"

#include "engine/io/prefs.h"
#include "progression/levels/new_level_popup.h"
#include "services/analytics/track_analytics.h"

namespace zest {

bool Booster::IsUnlocked() const { return NewLevelPopup::hUL >= unlockLevel; }

bool Booster::CanBeUsed() const { return Prefs::GetInt(stockKey) > 0 && !Prefs::Flag(selectedKey); }

void Booster::Select() const {
  constexpr int kUsed = 2;
  Prefs::SetFlag(selectedKey, true);
  Prefs::Add(SharedPreferences::C_UseBooster);
  TrackAnalytics::FBAnalyticsBooster(index + 1, kUsed, NewLevelPopup::levelNum + 1);
}

void ResetAllBoosters() {
  for (const Booster& booster : kBoostersBeforeLevel) Prefs::SetFlag(booster.selectedKey, false);
  for (const Booster& booster : kBoostersInLevel) Prefs::SetFlag(booster.selectedKey, false);
}

}  // namespace zest
