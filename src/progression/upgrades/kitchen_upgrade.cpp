#include "progression/upgrades/kitchen_upgrade.h"

#include "data/shared_preferences.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/tutorial_level_screen.h"

namespace zest {
namespace {

/// The map holds this lesson back while the popup covers it. In a restaurant it stays due.
void ExplainLostLife() {
  if (!Prefs::Flag(SharedPreferences::canShowLifeTutorial) || !TutorialLevelScreen::Instance) return;
  Prefs::SetFlag(SharedPreferences::canShowLifeTutorial, false);
  TutorialLevelScreen::Instance->ShowThisTutorial(TutorialLevelScreen::kLostLife);
}

}  // namespace

void KitchenUpgrade::OnEnable() {
  titleText->text = Prefs::GetString(SharedPreferences::restaurantName.at(ResSceneControler::resID));
}

void KitchenUpgrade::OnContinueButton() {
  PlayClick();
  CloseKitchenUpgrade();
}

void KitchenUpgrade::CloseKitchenUpgrade() { Close(ExplainLostLife); }

}  // namespace zest
