/*
 * Writes the held and the needed keys into the label, then sleeps until the stored key count rises
 * above the one shown.
 */
#include "progression/keys/medal_counter.h"

#include "data/sound/audio_controller.h"
#include "engine/draw/label.h"
#include "progression/keys/level_keys.h"
#include "progression/map/res_scene_controler.h"

namespace zest {

Routine MedalCounter::UpdateMadelCount() {
  while (true) {
    latestUnlockRes = LatestUnlockedRestaurant();
    keys = Prefs::GetInt(SharedPreferences::Keys);
    object().Get<Label>()->text = fmt::format("{}/{}", keys, TotalMedalsRequired());
    co_await Until([this] { return Prefs::GetInt(SharedPreferences::Keys) > keys; });
  }
}

int MedalCounter::TotalMedalsRequired() const {
  // LevelsNumByRes is indexed by place in the unlock order, so the restaurant's id is converted to
  // its place first.
  return GameData::LevelsNumByRes.at(UnlockPosition(latestUnlockRes));
}

void MedalCounter::OnClickMadelBar() {
  PlaySound(Sound::ButtonClick, object());
  ResSceneControler::resID = ResSceneControler::lUR;
  ResSceneControler::resIndex = ResSceneControler::lURIndex;
  ResSceneControler::Instance->ShowInfoPopup();
}

}  // namespace zest
