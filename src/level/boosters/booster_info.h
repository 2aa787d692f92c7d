// The small popup that says what a booster does.
#pragma once

#include <vector>

#include "data/view/popup.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

namespace zest {

/// The template "BoostersInfoPanel".
class BoostersInfoScript : public Popup {
 public:
  BoostersInfoScript() : Popup({"BoosterInfoPopupClose", 0.6f, Clock::kReal, Then::kDestroy}) {}

  Ref<Label> BoosterInfoText;
  Ref<Image> BoosterImage;
  std::vector<Picture> boostersSprites;  ///< By booster index.

  void ShowBoosterInfo(int boosterId);
  void OkButtonPressed();
};

}  // namespace zest
