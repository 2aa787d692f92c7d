// The fixture of the tests that play on the map, with a saved game at any point of the campaign.
#pragma once

#include "data/scene_names.h"
#include "driver/saved_progress.h"
#include "progression/keys/level_keys.h"
#include "progression/map/tutorial_level_screen.h"
#include "support/game_test.h"

namespace zest {

class MapTest : public GameTest {
 protected:
  static void MissKeyOf(int globalLevel) {
    SetFlag(Key("isKeyCollected", globalLevel), false);
    SetFlag(Key("isKeyAnimated", globalLevel), false);
    Prefs::Add("Keys", -1);
  }

  /// Launches the game if it is not running.
  void OpenMap() {
    if (!std::exchange(launched, true)) Launch();
    OpenScene(kMapScene);
    Wait(0.1s);
  }

  /// Taps a restaurant and lets its level list settle.
  void OpenLevelList(int restaurant) {
    Tap(fmt::format("Content/{}", restaurant));
    Until("LevelList", 1s);
    Wait(0.8s);
  }

 private:
  bool launched = false;
};

}  // namespace zest
