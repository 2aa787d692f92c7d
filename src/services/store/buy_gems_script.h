// Offers a player who cannot pay for a rescue two ways to more gems: the store, or a video.
#pragma once

#include "data/view/popup.h"

namespace zest {

/// The template "BuyGemsPopup". Closing only hides it.
class BuyGemsScript : public Popup {
 public:
  BuyGemsScript() : Popup({"BuyGemsAnimClose", 0.8f}) {}

  void BuyGemsBtnClicked();
  void WatchAdsBtnClicked();
  void CloseBtnPressed();

 private:
  void ClosingthisPopup() { Close(); }
};

}  // namespace zest
