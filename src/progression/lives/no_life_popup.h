// Offers lives for gems or for a video, when a level is chosen with none left.
#pragma once

#include "data/view/popup.h"

namespace zest {

class NoLifePopup : public Popup {
 public:
  static constexpr int kGemPrice = 5;

  NoLifePopup() : Popup({"nolifePopupClose", 0.767f, Clock::kReal, Then::kDestroy}) {}

  /// Fills all the hearts.
  void OnBuyWithGems();
  void OnWatchAds();
  void CloseLifePopup();
};

}  // namespace zest
