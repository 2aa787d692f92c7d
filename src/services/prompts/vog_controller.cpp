/*
 * Counts calls to DoGameoverVog in two saved counters, and shows a rating or a remove-ads popup
 * when its counter reaches a threshold. OnStart loads the thresholds and counters; each counted
 * call then advances, compares and saves the counters. The rating popup goes first, and the other
 * waits while it is open.
 */
#include "services/prompts/vog_controller.h"

#include "data/saved_values.h"
#include "engine/basics.h"
#include "engine/io/application.h"
#include "services/store/iap_handler.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

constexpr int kFirstCount = 5;

}  // namespace

void VogController::OnCreate() {
  KeepOnlyFirst(instance.value(), *this);
  SetActive(rateUsPopUp, false);
  SetActive(removeAdsPopUp, false);
}

void VogController::OnStart() {
  rateCounter = Prefs::GetInt(SharedPreferences::RateCounter);
  adsCounter = Prefs::GetInt(SharedPreferences::AdsCounter);
  rateCounterCompareable = Prefs::GetInt(SharedPreferences::ComparableRateCounter, kFirstCount);
  adsCounterCompareable = Prefs::GetInt(SharedPreferences::AdsCounterComp, kFirstCount);
  Log::Error("SharedPreferences.CanRate :{}", Prefs::GetString(SharedPreferences::CanRate));
}

void VogController::DoGameoverVog() {
  if (!IsSwitchedOn(SharedPreferences::CanRate) || !rateUsPopUp || !removeAdsPopUp) return;
  ++rateCounterCompareable;
  ++adsCounterCompareable;

  // With a threshold of 10 and a count of 9, this call makes 10 and shows the popup. The threshold
  // then drops to 0 in memory, so the reset further down takes the count back to 0.
  if (rateCounterCompareable >= rateCounter && !alreadyshownRate && !Prefs::Flag(SharedPreferences::RateUs)) {
    rateUsPopUp->SetActive(true);
    alreadyshownRate = true;
    rateCounter = 0;
  }
  if (adsCounterCompareable >= adsCounter && !Prefs::Flag(SharedPreferences::RemoveAds) &&
      !rateUsPopUp->IsSwitchedOn()) {
    removeAdsPopUp->SetActive(true);
    adsCounterCompareable = 0;
    // Only this lets the rating popup come round again in the same run.
    alreadyshownRate = false;
    --rateCounterCompareable;
  }

  if (rateCounterCompareable > rateCounter) rateCounterCompareable = 0;
  if (adsCounterCompareable > adsCounter) adsCounterCompareable = 0;
  Prefs::SetInt(SharedPreferences::ComparableRateCounter, rateCounterCompareable);
  Prefs::SetInt(SharedPreferences::AdsCounterComp, adsCounterCompareable);
}

void VogController::RemoveAds() { IapHandler::BuyItems(kRemoveAdsItem); }

void VogController::RewardedRateUs() {
  Application::OpenLink(Prefs::GetString(SharedPreferences::packageURL));
  // Set once the link has been opened, whether or not a rating follows. From then on DoGameoverVog
  // leaves the rating popup shut.
  Prefs::SetFlag(SharedPreferences::RateUs, true);
}

}  // namespace zest
