// Offers, after a won level, to take the advertisements away for good.
#pragma once

#include "data/view/popup.h"

namespace zest {

/// The template "Vog_AdsPopUp".
class AdsPopup : public Popup {
 public:
  AdsPopup() : Popup({"VogRemoveADsClose", 0.567f, Clock::kReal, Then::kDestroy}) {}

  void BuyRemoveAds();
  /// The won level's interstitial follows, which this prompt stood in for.
  void CloseAdsPopup();
  void PlayBtnSound() { PlayClick(); }

 private:
  Routine CheckForPurchase();
  void CloseMe() { Close(); }
};

}  // namespace zest
