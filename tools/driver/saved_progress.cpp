/*
 * Writes preferences directly, so that a game starts as if levels had been won and tutorials seen.
 * SaveProgress covers the map and SkipTutorials the kitchens; neither calls the other.
 */
#include "driver/saved_progress.h"

#include "data/menu_rules.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "level/tutorial/level_tutorial.h"
#include "progression/keys/level_keys.h"
#include "progression/map/tutorial_level_screen.h"

namespace zest {

void SaveProgress(int levelsWon) {
  // Every level is written, also the locked ones, so nothing from an earlier save shows through.
  for (int level = 0; level < kLevelCount; ++level) {
    const LevelPlace place = PlaceOfLevel(level);
    // With 3 levels won, levels 0 to 2 store two stars, level 3 is open, and all from 4 on are
    // locked.
    const int unplayed = level == levelsWon ? kLevelOpen : kLevelLocked;
    Prefs::SetInt(LevelStateKey(place.restaurant, place.level), level < levelsWon ? 2 : unplayed);
    Prefs::SetFlag(Key("isKeyCollected", level), level < levelsWon);
    Prefs::SetFlag(Key("isKeyAnimated", level), level < levelsWon);
  }
  Prefs::SetInt("Keys", levelsWon);
  Prefs::SetInt("HighestUnlockedLevel", levelsWon);
  Prefs::SetInt("latestUnlockedRestaurant", PlaceOfLevel(levelsWon).restaurant);
  Prefs::SetInt("RestLevelsInitiallyLocked", 1);
  for (const char* flag : {"DirectedGamePlay", "FirstTimeOnLevelScreen", "isUpgradeTutCompleted"})
    Prefs::SetFlag(flag, true);
  for (int step = 0; step < TutorialLevelScreen::kStepCount; ++step) TutorialLevelScreen::MarkSeen(step);
}

void SkipTutorials() {
  using namespace SharedPreferences;
  // Inclusive: steps 0 to 25 are marked for each restaurant.
  constexpr int kLastStep = 25;
  for (const auto flag : {DirectedGamePlay, isLikesTutCompleted, isPauseTutCompleted, FirstDishBurned})
    Prefs::SetFlag(flag, true);
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    Prefs::SetFlag(LevelTutorial::CompletedKey(restaurant), true);
    for (int step = 0; step <= kLastStep; ++step)
      Prefs::SetFlag(LevelTutorial::StepKey(restaurant, step), true);
    // Items new on a menu have flags of their own, apart from the tutorial's steps.
    for (const NewItem& item : MenuRulesOf(restaurant).newItems) Prefs::SetFlag(item.servedFlag, true);
  }
}

}  // namespace zest
