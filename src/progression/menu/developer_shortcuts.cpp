// The main menu's buttons for developers.
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "progression/keys/level_keys.h"
#include "progression/levels/new_level_popup.h"
#include "progression/menu/game_start_controller.h"

namespace zest {
namespace {

// Levels are saved under the restaurant's own number, so the position is first translated through
// the unlock order.
void SetStars(int position, int level, int stars) {
  Prefs::SetInt(LevelStateKey(GameData::restaurantUnlockOrder[position], level), stars);
}

// Stars are saved per restaurant, but collected keys are numbered through all restaurants, hence
// the added FirstLevelAt().
void WinWithKey(int position, int level) {
  SetStars(position, level, 3);
  Prefs::SetFlag(Key(SharedPreferences::isKeyCollected, FirstLevelAt(position) + level), true);
}

}  // namespace

void GameStartController::ResetGameData() { Prefs::DeleteAll(); }

void GameStartController::UnlockRestaurantsNow() {
  const int position = Prefs::GetInt(SharedPreferences::UnlockResCount);
  // The first call also has to mark the story and the guided level as done, or Play would still
  // lead there. The levels are locked before any stars are written below.
  if (position == 0) {
    Prefs::SetFlag(SharedPreferences::DirectedGamePlay, true);
    Prefs::SetFlag(SharedPreferences::isStoryFinished, true);
    Prefs::SetInt(SharedPreferences::RestLevelsInitiallyLocked, 1);
    NewLevelPopup::LockAllLevelsForRestaurants();
  }
  if (position >= kPlayedRestaurantCount) return;

  const int levels = GameData::LevelsInRestaurants[position];
  // The call before this one left the last level of the previous restaurant with 1 star and no
  // key. It is completed now, as the player would have done to get here.
  if (position > 0) WinWithKey(position - 1, GameData::LevelsInRestaurants[position - 1] - 1);
  for (int level = 0; level < levels - 1; ++level) WinWithKey(position, level);
  SetStars(position, levels - 1, 1);

  // One key for each level before the last one of this restaurant. If FirstLevelAt() gives 40 and
  // the restaurant has 40 levels, that makes 40 + 39 = 79.
  const int keys = FirstLevelAt(position) + levels - 1;
  Prefs::SetInt(SharedPreferences::HighestLevelUnlocked, keys);
  Prefs::SetInt(SharedPreferences::AC_LevelsWon, keys);
  Prefs::SetInt(SharedPreferences::Keys, keys);
  Prefs::SetInt(SharedPreferences::latestUnlockedRestaurant, GameData::restaurantUnlockOrder[position]);
  Prefs::SetInt(SharedPreferences::UnlockResCount, position + 1);
  Log::Info("res index: {} res starting level: {} levels in res: {} previous res: {} won key: {}", position,
            FirstLevelAt(position), levels,
            position == 0 ? -1 : GameData::restaurantUnlockOrder[position - 1], keys);
}

}  // namespace zest
