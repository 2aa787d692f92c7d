/*
 * Keeps the state of a booster in Prefs, as a stock and a flag that it is at work, and shows the
 * stock on labels. A Counter finds out on creation which panel it belongs to, and then reads the
 * stock again on each frame, so that a purchase or a use shows without any call to it.
 */
#include "level/boosters/booster.h"

#include <algorithm>

#include "engine/draw/label.h"
#include "engine/io/prefs.h"
#include "progression/levels/new_level_popup.h"
#include "services/analytics/track_analytics.h"

namespace zest {
namespace {

/// A Counter's name, and the booster that it shows on either panel.
struct CounterRow {
  std::string_view name;
  const Booster* beforeLevel;
  const Booster* inLevel;
};
constexpr std::array kCounterRows{CounterRow{"Booster01", &kBurnProofPan, &kBurnProofPan},
                                  CounterRow{"Booster02", &kInstantCooking, &kCandies},
                                  CounterRow{"Booster03", &kDoubleCredit, &kCupcake}};

constexpr std::string_view kSidePanel = "SideBoosters";
/// From a counter's label up to its panel: the badge, and the button.
constexpr int kLevelsBelowPanel = 3;

}  // namespace

bool Booster::IsUnlocked() const { return NewLevelPopup::hUL >= unlockLevel; }

bool Booster::CanBeUsed() const { return Prefs::GetInt(stockKey) > 0 && !Prefs::Flag(selectedKey); }

// The callers take the piece from the stock: BoostersControl before this call, the level's Spend
// after it.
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

std::string_view Counter::NameOf(const Booster& booster) {
  // Either column may match, so candies, with index 3, give "Booster02". The result is
  // dereferenced unchecked, so a new booster needs a row first.
  const auto shows = [&](const CounterRow& row) {
    return row.beforeLevel->index == booster.index || row.inLevel->index == booster.index;
  };
  return std::ranges::find_if(kCounterRows, shows)->name;
}

void Counter::OnCreate() {
  const Object* panel = &object();
  // If the parents run out, panel becomes null and the counter is treated as one of the panel
  // before a level.
  for (int level = 0; panel && level < kLevelsBelowPanel; ++level) panel = panel->parent();
  issideBooster = panel && panel->name() == kSidePanel;
}

void Counter::SetCount() {
  const auto row = std::ranges::find(kCounterRows, BoosterName, &CounterRow::name);
  if (row == kCounterRows.end()) return;
  const Booster& shown = issideBooster ? *row->inLevel : *row->beforeLevel;
  object().Get<Label>()->SetNumber(Prefs::GetInt(shown.stockKey));
}

}  // namespace zest
