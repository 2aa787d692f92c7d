#include "services/prompts/ads_popup.h"

#include "services/ads/ads_handler.h"
#include "services/store/iap_handler.h"
#include "services/store/store_items.h"

namespace zest {

void AdsPopup::BuyRemoveAds() {
  PlayBtnSound();
  IapHandler::BuyItems(kRemoveAdsItem);
  Start(CheckForPurchase());
}

Routine AdsPopup::CheckForPurchase() {
  co_await Until([] { return Prefs::Flag(SharedPreferences::RemoveAds); });
  CloseMe();
}

void AdsPopup::CloseAdsPopup() {
  PlayBtnSound();
  AdsHandler::ShowAdsAtGameWin();
  CloseMe();
}

}  // namespace zest
