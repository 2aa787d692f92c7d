// Asks whether the player really wants to leave the level, since that costs a life.
#pragma once

#include "data/view/popup.h"

namespace zest {

class LooseLife : public Popup {
 public:
  LooseLife() : Popup({"loosLifePopupClose", 0.567f}) {}

  void OKButtonPressed();
  /// Back to the pause popup.
  void CrossPressed();
};

}  // namespace zest
