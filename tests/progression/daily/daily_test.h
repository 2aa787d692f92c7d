// The fixture of the tests about coming back: a player some levels in, on a device whose clock moves.
#pragma once

#include "data/saved_values.h"
#include "progression/map_test.h"

namespace zest {

class DailyTest : public MapTest {
 protected:
  void SetUp() override {
    SaveProgress(8);
    SetFlag("1stTimePlay", false);
    SetFlag("AchievementTutorial");
    SetFlag("canShowSpecialOffer", false);
  }

  /// Launches the game anew, and gives the calendar time to open by itself.
  void OpenMenu() {
    Launch();
    Until(kMenuScene);
    Wait(1.6s);
  }

  void VisitMap() {
    OpenScene(kMapScene);
    Wait(0.2s);
  }

  void CloseWindow(const std::string& popup) {
    Tap(popup + "/Window/CloseBtn");
    UntilGone(popup, 1s);
  }

  static int BoostersHeld() {
    int held = 0;
    for (const std::string_view stock : SharedPreferences::BoosterCount) held += Int(stock);
    return held;
  }

  static double UnlimitedHoursLeft() {
    return std::chrono::duration<double, std::ratio<3600>>(SavedDate("TimeTillLifeActive") - LocalNow())
        .count();
  }
};

}  // namespace zest
