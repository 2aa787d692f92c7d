// An earlier way of asking for a rating and offering to remove the advertisements, with counts of its own.
#pragma once

#include "engine/core/object.h"
#include "engine/core/static.h"

namespace zest {

/// Kept alive, with its two popups. Levels open VOGPopup and AdsPopup themselves, so nothing calls on it.
class VogController : public Component {
 public:
  static inline Static<Ref<VogController>> instance;

  Ref<Object> rateUsPopUp;
  Ref<Object> removeAdsPopUp;

  /// Counts a finished level, and shows the popup that is due.
  void DoGameoverVog();
  void RemoveAds();
  void RewardedRateUs();

 private:
  void OnCreate() override;
  void OnStart() override;

  int rateCounter = 0, rateCounterCompareable = 0;
  int adsCounter = 0, adsCounterCompareable = 0;
  bool alreadyshownRate = false;
};

}  // namespace zest
