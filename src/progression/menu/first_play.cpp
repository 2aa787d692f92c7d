#include "progression/menu/first_play.h"

#include <algorithm>

#include "data/data_auto_generation.h"
#include "data/game_data.h"
#include "data/loading/loading_script.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "level/level_controller.h"
#include "progression/keys/level_keys.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"

namespace zest {

void PrepareForFirtTime() {
  constexpr int kRestaurant = GameData::FirstRestaurantIndex;
  NewLevelPopup::levelNum = 0;
  NewLevelPopup::resLevel = 0;
  ResSceneControler::resID = kRestaurant;
  ResSceneControler::resIndex = 0;
  Prefs::SetFlag(SharedPreferences::isTimerStopped, true);
  Prefs::SetInt(SharedPreferences::FirstLevelCounter, 0);
  Prefs::SetFlag(SharedPreferences::FromMainMenu, true);
  // The story may be switched on for a player who has already won stars and levels, and keeps them.
  NewLevelPopup::hUL = Prefs::GetInt(SharedPreferences::HighestLevelUnlocked);
  const Key state = LevelStateKey(kRestaurant, 0);
  Prefs::SetInt(state, std::max(kLevelOpen, Prefs::GetInt(state)));

  // All of it before the scene is asked for, so that the level has its time however fast it loads.
  GameData::InitTarget(kRestaurant, 0);
  if (DataAutoGeneration::instance) {
    DataAutoGeneration::instance->resNumber = kRestaurant;
    DataAutoGeneration::instance->GetDataBtnPressed();
  }
  MainGameController::gameTimer = static_cast<float>(GameData::time);
  Log::Error("now allowing loading");
  LoadingScript::LeaveTo(ResSceneControler::resSceneNames[kRestaurant]);
}

}  // namespace zest
