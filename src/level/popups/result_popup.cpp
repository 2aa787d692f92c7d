/*
 * Holds what the result popups share: filling in the level number and coins, and the ways on to
 * the map or to a level's description. Whether the popup has opened is read from a static flag of
 * the animation event, so the answer is not tied to one popup.
 */
#include "level/popups/result_popup.h"

#include "data/data_auto_generation.h"
#include "data/loading/loading_script.h"
#include "data/scene_names.h"
#include "data/shared_preferences.h"
#include "data/view/animation_ending_event.h"
#include "engine/basics.h"
#include "level/level_controller.h"
#include "progression/map/res_scene_controler.h"

namespace zest {

bool ResultPopup::HasOpened() { return AnimationEndingEvent::isanimationFinished; }

void ResultPopup::ShowResult(int shownLevelNumber) {
  levelNumber->SetNumber(shownLevelNumber);
  CoinsCount->SetNumber(MainGameController::totalMoneyMade);
  Prefs::SetFlag(SharedPreferences::isGameCompleted, true);
}

void ResultPopup::ReturnToLevelScreen() { LoadingScript::LeaveTo(kMapScene); }

void ResultPopup::ShowLevelDescription() {
  // Made on the first call, beside this popup under the same parent, and reused afterwards.
  if (!levelDiscriptionPopup) levelDiscriptionPopup = Instantiate("LevelDescpPopup", *object().parent());
  // The scene name and the data generator both take resID, so they agree on the restaurant.
  ResSceneControler::selectedResScene = ResSceneControler::resSceneNames[ResSceneControler::resID];
  if (DataAutoGeneration::instance) DataAutoGeneration::instance->resNumber = ResSceneControler::resID;
  levelDiscriptionPopup->SetActive(true);
}

}  // namespace zest
