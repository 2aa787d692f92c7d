/*
 * Sets the game's static values as if a player had picked a level, and has the game generate it.
 * PrepareLevel first checks the numbers and waits for the level lists, then chooses the level,
 * reads its targets and generates it, in that order. OpenLevel goes on to load the scene and run
 * two frames.
 */
#include "driver/level_opening.h"

#include <stdexcept>

#include "data/data_auto_generation.h"
#include "data/lists/plist_data_binary.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "level/level_controller.h"
#include "level/target_handler.h"
#include "progression/keys/medil_manger.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

/// How many levels the two restaurants without a level list are given.
constexpr int kUnlistedLevels = 25;

void ChooseLevel(int restaurant, int level) {
  ResSceneControler::resID = restaurant;
  // A negative position counts as the first.
  ResSceneControler::resIndex = std::max(UnlockPosition(restaurant), 0);
  ResSceneControler::selectedResScene = ResSceneControler::resSceneNames.at(restaurant);
  ResSceneControler::lUR =
      Prefs::GetInt(SharedPreferences::latestUnlockedRestaurant, GameData::FirstRestaurantIndex);
  NewLevelPopup::resLevel = level;
  NewLevelPopup::levelNum = GlobalLevel(restaurant, level);
  // The higher of the two counts: with 40 saved, level 12 gives 40 and level 55 gives 55. The
  // saved value itself is left alone.
  NewLevelPopup::hUL =
      std::max(Prefs::GetInt(SharedPreferences::HighestLevelUnlocked), NewLevelPopup::levelNum.value());
  MedilManger::checkIfCurrentLevelIsPlayedAndNoMedil(NewLevelPopup::levelNum);
  Prefs::SetFlag(SharedPreferences::FromMainMenu, false);
  // Only the game's very first level can be reached before the guided day is over.
  if (restaurant != GameData::FirstRestaurantIndex || level > 0) {
    Prefs::SetFlag(SharedPreferences::DirectedGamePlay, true);
  }
}

void ReadTargets(int restaurant, int level) {
  if (LevelCountOf(restaurant) > 0) {
    GameData::InitTarget(restaurant, level);
    return;
  }
  GameData::TargetType = {"coins"};
  // From 90 at level 0 to 90 + 6 * 24 = 234 at level 24, the last that PrepareLevel lets through
  // for these restaurants.
  GameData::coins = 90 + 6 * level;
  GameData::timeExtend = 60;
  GameData::mode = "e";
  GameData::RequiredStarsForMedal = 1;
}

}  // namespace

void PrepareLevel(Driver& driver, int restaurant, int level, const std::function<void()>& adjust) {
  driver.RequireRunning();
  if (restaurant < 0 || restaurant >= kRestaurantCount)
    throw std::runtime_error("there is no such restaurant");
  const int levels = LevelCountOf(restaurant) > 0 ? LevelCountOf(restaurant) : kUnlistedLevels;
  if (level < 0 || level >= levels) throw std::runtime_error("there is no such level");
  // Runs frames until the lists are there, for 120 virtual seconds at most. The instance is used
  // below, so it has to exist by then.
  if (!driver.WaitUntil([] { return PlistDataBinary::isDataSet && DataAutoGeneration::instance; })) {
    throw std::runtime_error("the level lists never came");
  }

  ChooseLevel(restaurant, level);
  ReadTargets(restaurant, level);
  DataAutoGeneration::instance->resNumber = restaurant;
  // This takes no arguments, so the restaurant, the level and the targets are put in place before
  // it.
  DataAutoGeneration::instance->GetDataBtnPressed();
  if (adjust) {
    adjust();
    TargetHandler::SetTarget2();
  }
  // Read after `adjust`, so that a changed GameData::time counts.
  MainGameController::gameTimer = static_cast<float>(GameData::time);
  Time::SetScale(1);
}

void OpenLevel(Driver& driver, int restaurant, int level, const std::function<void()>& adjust) {
  PrepareLevel(driver, restaurant, level, adjust);
  // The scene's name was set by ChooseLevel, so the level has to be prepared first.
  Scenes::Load(ResSceneControler::selectedResScene);
  driver.Step();
  driver.Step();
}

}  // namespace zest
