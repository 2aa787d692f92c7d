/*
 * Goes through the stored preferences key by key and overwrites values that are present but of the
 * wrong type or out of range. Plain amounts move to an end of their range through Bound, while
 * values that follow from others are worked out again through Derive and DeriveFlag. Levels are
 * walked in rising order with a running Progress, whose totals then replace spoilt summary keys.
 */
#include "app/saved_game_repair.h"

#include <algorithm>

#include "data/sound/audio_controller.h"
#include "engine/core/log.h"
#include "engine/io/preference_store.h"
#include "progression/keys/level_keys.h"
#include "progression/lives/init_script.h"
#include "progression/upgrades/upgrade_items.h"

namespace zest {
namespace {

using namespace SharedPreferences;

constexpr int kMostStars = 3;
/// More than anyone can win or buy, and little enough to be added to.
constexpr int kLargestCount = 999'999'999;
constexpr float kLongestRefillSeconds = 1800;

template <class T>
const T* Stored(std::string_view key) {
  return std::get_if<T>(PreferenceStore::Find(key));
}

// A missing key is not spoilt. The range check is negated as a whole so that a NaN, for which both
// comparisons are false, counts as spoilt; Bound then sends it to the lower end.
template <class T>
bool IsSpoilt(std::string_view key, T least, T most) {
  const T* value = Stored<T>(key);
  return Prefs::Has(key) && !(value && *value >= least && *value <= most);
}

void Store(std::string_view key, int value) { Prefs::SetInt(key, value); }
void Store(std::string_view key, float value) { Prefs::SetFloat(key, value); }
void Store(std::string_view key, bool value) { Prefs::SetFlag(key, value); }

// The key must be present, since the result of Find is dereferenced. The old value is logged
// before Store overwrites it, and the type of sound picks the overload and so the type that is
// saved.
void Replace(std::string_view key, auto sound) {
  std::visit([&](const auto& found) { Log::Error("Repaired {}: \"{}\" is now {}", key, found, sound); },
             *PreferenceStore::Find(key));
  Store(key, sound);
}

/// A number goes to the nearer end of its range, anything else to the lower.
template <class T>
void Bound(std::string_view key, T least, T most) {
  if (!IsSpoilt(key, least, most)) return;
  const T* value = Stored<T>(key);
  Replace(key, value && *value > most ? most : least);
}

template <class T>
void BoundAll(const auto& keys, T least, T most) {
  for (const std::string_view key : keys) Bound(key, least, most);
}

void Derive(std::string_view key, int least, int most, int sound) {
  if (IsSpoilt(key, least, most)) Replace(key, sound);
}

/// Says whether it had to.
bool DeriveFlag(std::string_view key, bool sound) {
  const bool isSpoilt = Prefs::Has(key) && !Prefs::Flag(key) && !Prefs::Holds(key, "false");
  if (isSpoilt) Replace(key, sound);
  return isSpoilt;
}

struct Progress {
  int keys = 0;
  int levelsWon = 0;  ///< Up to and including the furthest.
  bool hadSpoiltKey = false;
};

/// A level's stars and its key each vouch for the other.
void RepairLevel(int level, Progress& before) {
  const LevelPlace place = PlaceOfLevel(level);
  const Key state = LevelStateKey(place.restaurant, place.level);
  // A restaurant's first level is reached once the keys of all earlier levels are held, any other
  // once the level before it is won. For level 7 that means 7 keys, or levelsWon at 7, which
  // winning level 6 sets.
  const bool isReached = (place.level == 0 ? before.keys : before.levelsWon) == level;
  Derive(state, kLevelLocked, kMostStars,
         HoldsKeyOf(level) ? kMostStars
         : isReached       ? kLevelOpen
                           : kLevelLocked);

  // Read after the state has been repaired, so that a spoilt key flag follows a sound state. The
  // key is counted only once its flag is settled.
  const bool isWon = Prefs::GetInt(state) > kLevelOpen;
  before.hadSpoiltKey |= DeriveFlag(Key(isKeyCollected, level), isWon);
  before.keys += HoldsKeyOf(level);
  if (isWon) before.levelsWon = level + 1;
}

void RepairProgress() {
  Progress progress;
  for (int level = 0; level < kLevelCount; ++level) RepairLevel(level, progress);
  Derive(Keys, 0, kLevelCount, progress.keys);
  // A key count within its range passes the check above and can still disagree with flags that
  // were just repaired, so the new tally replaces it.
  if (progress.hadSpoiltKey) Prefs::SetInt(Keys, progress.keys);
  Derive(HighestLevelUnlocked, 0, kLevelCount, progress.levelsWon);
  // Without these the game would take the player for a new one, and lock the levels again.
  const LevelPlace last = PlaceOfLevel(kLevelCount - 1);
  // RepairLevel leaves a missing state missing, so a state found on the last level comes from the
  // save itself.
  Derive(RestLevelsInitiallyLocked, 0, 1, Prefs::Has(LevelStateKey(last.restaurant, last.level)) ? 1 : 0);
  DeriveFlag(DirectedGamePlay, progress.levelsWon > 0);
  DeriveFlag("Level1Win", progress.levelsWon > 0);
  if (Prefs::Has(latestUnlockedRestaurant) &&
      UnlockPosition(Prefs::GetInt(latestUnlockedRestaurant, -1)) < 0) {
    Replace(latestUnlockedRestaurant, PlaceOfLevel(Prefs::GetInt(Keys)).restaurant);
  }
  BoundAll(std::array{LastWonLevel, MissingMedalLevel}, 0, kLevelCount - 1);
  Bound(UnlockResCount, 0, kPlayedRestaurantCount);
}

void RepairKitchen(int restaurant) {
  BoundAll(mainIngredientsMaxCounts[restaurant], 1, Upgrade::kTopLevel);
  BoundAll(drinksMaxCounts[restaurant], 1, Upgrade::kTopLevel);
  BoundAll(NewSideOrderMaxCounts[restaurant], 1, Upgrade::kTopLevel);
  BoundAll(ProductUpgradeLevel[restaurant], 1, Upgrade::kTopLevel);
  BoundAll(CookingTimeUpgrade[restaurant], 0.0f, (Upgrade::kTopLevel - 1) * GameData::CookingTimeDecrease);
}

// Two counts at the cap add up to 1,999,999,998, which still fits a 32-bit int.
void RepairCounts() {
  BoundAll(std::array{GameOverCounter, ComparableRateCounter, AdsCounterComp, VOG_coins}, 0, kLargestCount);
  BoundAll(std::array{coinsCount, diamondsCount, MoreCustomersAmount, MoreTimeAmount}, 0, kLargestCount);
  BoundAll(BoosterCount, 0, kLargestCount);
  BoundAll(SaveMessageAmount, 0, kLargestCount);
  Bound("Lifes", 0, InitScript::CapOfLife);
  Bound("RestLifeTimer", -kLongestRefillSeconds, kLongestRefillSeconds);
}

}  // namespace

void RepairSavedGame() {
  RepairProgress();
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) RepairKitchen(restaurant);
  RepairCounts();
  // A spoilt volume goes to full whichever side it lies on: -5 becomes kFullLevel, not 0.
  for (const std::string_view volume : {SoundLevel, MusicLevel}) {
    Derive(volume, 0, AudioController::kFullLevel, AudioController::kFullLevel);
  }
}

}  // namespace zest
