// The one popup or hint with which the map greets the player.
#include <algorithm>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "level/popups/game_over_popup.h"
#include "progression/keys/medil_manger.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/tutorial_level_screen.h"

namespace zest {
namespace {

void AllowSpecialOffer(bool allowed) { Prefs::SetFlag(SharedPreferences::canShowSpecialOffer, allowed); }

// FirstTimeOnLevelScreen is set once the welcome has been taken, so here it must be set. The last
// three flags stand for lessons still due; one of them is enough to hold back the reward, the
// achievement lesson and the offer.
bool IsBackFromLevelWithNothingToLearn() {
  using namespace SharedPreferences;
  return !Prefs::Flag(FromMainMenu) && Prefs::Flag(FirstTimeOnLevelScreen) &&
         !Prefs::Flag(canShowLifeTutorial) && !Prefs::Flag(CanShowFirstMedalMissingTutorial) &&
         !Prefs::Flag(canShowMedalTutorial);
}

/// The offer is for a player who is after a missing key, and never follows a loss or the first levels.
void DecideOnSpecialOffer() {
  Log::Error("No Time For achivement Tut");
  const int lastWon = Prefs::GetInt(SharedPreferences::LastWonLevel, 1);
  Log::Info("Here when previously won levels is.{}", lastWon);
  // With nothing saved the level reads as 1, so a new player leaves here too. The offer flag then
  // keeps its earlier value.
  if (lastWon == 1 || lastWon == 2) return;
  if (GameOverPopup::FromGameOverPanel) {
    AllowSpecialOffer(false);
    return;
  }
  const bool missedKey = std::ranges::count(GameData::MissingMedalLevels, lastWon) > 0;
  if (missedKey) Log::Info("-------------------------->> Missing Level found here");
  const bool replayedForKey = !MedilManger::Is_newLevel && MedilManger::RePlayMedelLevel;
  if (replayedForKey) {
    // Used up here, so that one replay counts for one decision. While Is_newLevel is set the mark
    // is left alone.
    MedilManger::RePlayMedelLevel = false;
    Log::Info("-------------------------->> Here i am ");
  }
  AllowSpecialOffer(missedKey || replayedForKey);
}

}  // namespace

// Goes from the most to the least urgent and stops at the first match, so one visit brings one
// greeting. The first three branches also withdraw the special offer. The last condition does work
// of its own: ReturnerRewardShow and ShowAchievementTutorial open something when they return true,
// so their order is a priority and the offer is weighed only if both decline.
void ResSceneControler::ShowFirstThingDue() {
  using namespace SharedPreferences;
  // The flag is kept per restaurant, so resID must already be a real one. For a fully upgraded
  // kitchen the request stays set and the next checks get their turn.
  if (GameOverPopup::OpenKitchenUpgrade && !Prefs::Flag(Key(IsKitchenFullyUpgraded, resID))) {
    GameOverPopup::OpenKitchenUpgrade = false;
    Log::Error("kitchen upgrade popup showing Here.");
    AllowSpecialOffer(false);
    SetActive(upgradeKitchenPopup, true);
  } else if (Prefs::Flag(NewResUnlocked)) {
    madelInfoPopup->SetActive(true);
    AllowSpecialOffer(false);
  } else if (Prefs::Flag(HasGameEnded) && !Prefs::Flag(EndGamePopupDisplayed)) {
    Instantiate(congratsPopup, *canvas);
    Log::Error("Congratz! you finished the game.");
    AllowSpecialOffer(false);
  } else if (IsBackFromLevelWithNothingToLearn() && !ReturnerRewardShow() && !ShowAchievementTutorial()) {
    DecideOnSpecialOffer();
  }
}

bool ResSceneControler::ReturnerRewardShow() {
  if (!Prefs::Flag(SharedPreferences::CanGiveReturnerReward)) return false;
  SetActive(returnerRewardPopup, true);
  return true;
}

bool ResSceneControler::ShowAchievementTutorial() {
  if (TutorialLevelScreen::isTutorialActive || Prefs::GetInt(SharedPreferences::LastWonLevel) == 1)
    return false;
  Log::Error("entered 1st logic for the achivement tutorial");
  if (!HasAchievementToCollect() || Prefs::Flag(SharedPreferences::AchievementTutorial)) return false;
  Log::Info("Finaly Can Go to achivement Tut logic");
  // AchievementTutorial is set only when the player answers this step, so a lesson left unanswered
  // can come back on a later visit.
  TutorialLevelScreen::Instance->ShowThisTutorial(TutorialLevelScreen::kAchievement);
  TutorialLevelScreen::isAchievTutorialActive = true;
  return true;
}

}  // namespace zest
