// What a win adds to the saved game: stars, the key, the next level and the next restaurant.
#include <algorithm>

#include "data/game_data.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "level/level_controller.h"
#include "level/new_item_wait.h"
#include "progression/keys/level_keys.h"
#include "progression/keys/medil_manger.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

/// The review is asked for when this level of a restaurant opens.
constexpr int kReviewLevel = 2;
constexpr int kMapStepOnMissingKeys = 15;

/// Where the newest open restaurant stands in the unlock order.
int LatestUnlockPosition() {
  // The very first win may come before the map has ever said which one that is.
  if (!Prefs::Holds("ASDF", "asdf")) {
    // The marker is written on the first call, so later calls go by lUR.
    Prefs::SetString("ASDF", "asdf");
    return 0;
  }
  // UnlockNextRes uses the result as an index, so a negative position is raised to 0.
  return std::max(UnlockPosition(ResSceneControler::lUR), 0);
}

}  // namespace

// starsGained is read back after StoreStars and not taken from the score, so it is the best result
// so far: a one-star replay of a three-star level still yields 3.
void MainGameController::SetStarsandKeys() {
  StoreStars();
  starsGained = Prefs::GetInt(LevelStateKey(selectdRes, currentResLevel));
  if (starsGained >= GameData::RequiredStarsForMedal) {
    AwardKey();
  } else if (currentResLevel > 1 && !Prefs::Flag("NotAgainCall")) {
    // NotAgainCall keeps this branch from running a second time. The preference below holds the
    // overall level number, the list the number within the restaurant.
    Prefs::SetFlag("NotAgainCall", true);
    Prefs::SetFlag(SharedPreferences::CanShowFirstMedalMissingTutorial, true);
    Prefs::SetInt(SharedPreferences::MissingMedalLevel, currentLevelNum);
    GameData::MissingMedalLevels.push_back(currentResLevel);
  }
}

void MainGameController::StoreStars() {
  const Key played = LevelStateKey(selectdRes, currentResLevel);
  const Key target = Prefs::Flag(SharedPreferences::FromMainMenu)
                         ? LevelStateKey(GameData::FirstRestaurantIndex, 0)
                         : played;
  // Read before anything is written, since the stars of this very win would otherwise make the
  // level look played before.
  const int best = Prefs::GetInt(played);
  previouslyPlayed |= best > 0;

  const int score = GetCalculatedScore();
  if (score >= GameData::StarsScore[2]) {
    Log::Info("You got Three Stars.");
    Prefs::SetInt(target, 3);
    Prefs::Add(previouslyPlayed ? SharedPreferences::AC_threeStar : SharedPreferences::AC_twoStar);
    Prefs::Add(SharedPreferences::LederBoardScore);
  } else if (best < 3 && score >= GameData::StarsScore[1]) {
    Prefs::SetInt(target, 2);
    if (best <= 1) Prefs::Add(SharedPreferences::AC_twoStar);
  } else if (best <= 1) {
    // A win is worth one star at least, but a level that already has two or three is left alone.
    Prefs::SetInt(target, 1);
  }
}

void MainGameController::AwardKey() {
  const Key collected(SharedPreferences::isKeyCollected, currentLevelNum);
  // A level gives its key once. On a replay with the flag set, medleObtained turns false and the
  // key counts stay as they are.
  medleObtained = !Prefs::Flag(collected);
  if (!medleObtained) return;
  isMedalCollected = true;
  Prefs::SetFlag(collected, true);
  Prefs::Add(SharedPreferences::Keys);
  Prefs::Add(SharedPreferences::C_CollecKeysCount);
  std::erase(GameData::MissingMedalLevels.value(), currentResLevel);
}

void MainGameController::UnlockNextLevel() {
  const int next = currentResLevel + 1;
  // Levels count from 0: in a restaurant of 40, winning level 39 makes next 40, which does not
  // exist.
  const bool exists = next < GameData::LevelsInRestaurants.at(resIndex);
  const int state = exists ? Prefs::GetInt(LevelStateKey(selectdRes, next)) : kLevelLocked;
  // Only a win at or beyond the highest open level moves the frontier: with hULNum at 5, winning
  // level 5 stores 6 and winning level 3 changes nothing.
  if (hULNum <= currentLevelNum) {
    Prefs::Add(SharedPreferences::AC_LevelsWon);
    NewLevelPopup::hUL = currentLevelNum + 1;
    Prefs::SetInt(SharedPreferences::HighestLevelUnlocked, NewLevelPopup::hUL);
  }

  // AwardKey has already taken the level off the list if its key was just won, so such a replay
  // leaves the next level as it is.
  const bool cameBackForKey = MedilManger::RePlayMedelLevel && !MedilManger::Is_newLevel;
  if (cameBackForKey && std::ranges::count(GameData::MissingMedalLevels, currentResLevel) == 0) {
    Log::Info("================= >> i was the last Level WithOut Medal");
  } else {
    Log::Info("{} <-- this is nextlevel status && Next Level is :{} with index no. {}", state,
              NewLevelPopup::hUL.value(), next);
    // Only a locked level is written, since opening one that has stars would wipe them.
    if (exists && state == kLevelLocked) {
      Log::Info("now the next unlocked level is: {}", next);
      Prefs::SetInt(LevelStateKey(selectdRes, next), kLevelOpen);
    }
  }

  if (next == kReviewLevel) {
    Log::Info("maxreview");
    Start(RequestReview());
  }
}

void MainGameController::UnlockNextRes() {
  const int position = LatestUnlockPosition();
  Log::Info("wtf is {}", position);
  // The key count must match exactly, and it includes a key that AwardKey has just added.
  if (Prefs::GetInt(SharedPreferences::Keys) != GameData::LevelsNumByRes[position]) return;
  if (currentResLevel >= GameData::LevelsInRestaurants[position]) return;

  Prefs::Add(SharedPreferences::AC_restUnlock);
  // At the last place in the order nothing is left to open: with 5 restaurants, position 4 ends
  // the game.
  if (position + 1 == std::ssize(GameData::restaurantUnlockOrder)) {
    Prefs::SetFlag(SharedPreferences::HasGameEnded, true);
    return;
  }
  const int restaurant = GameData::restaurantUnlockOrder[position + 1];
  Prefs::SetInt(SharedPreferences::latestUnlockedRestaurant, restaurant);
  // This runs again on each win until the map has been seen, and must not take back stars won since.
  const Key firstLevel = LevelStateKey(restaurant, 0);
  Prefs::SetInt(firstLevel, std::max(Prefs::GetInt(firstLevel), kLevelOpen));
  Prefs::SetFlag(SharedPreferences::NewResUnlocked, true);
  NewItemWait::ResetCustomersStopingPrefs();
  Log::Info("latest unlocked restaurant is : {}", restaurant);
}

// The map explains keys to a player who has finished a restaurant's last level and still lacks some.
void MainGameController::CheckMedalTutorial() {
  const bool lacksKeys = Prefs::GetInt(SharedPreferences::Keys) < GameData::LevelsNumByRes.at(resIndex);
  const int lastLevel = GameData::LevelsInRestaurants.at(resIndex) - 1;
  // A state above kLevelOpen means the last level holds stars, including those StoreStars has just
  // saved if this was that level.
  if (lacksKeys && hULNum >= currentLevelNum &&
      Prefs::GetInt(LevelStateKey(selectdRes, lastLevel)) > kLevelOpen &&
      !Prefs::Flag(SharedPreferences::TutLevelScreen[kMapStepOnMissingKeys])) {
    Prefs::SetFlag(SharedPreferences::canShowMedalTutorial, true);
  }
}

}  // namespace zest
