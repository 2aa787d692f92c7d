/*
 * Lets the player pay gems for lives or watch a video for them. The gem path finishes here and
 * closes the popup at once, while the video path hands CloseLifePopup to the ads handler as a
 * callback and leaves the popup open meanwhile.
 */
#include "progression/lives/no_life_popup.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "engine/widgets/button.h"
#include "progression/lives/init_script.h"
#include "services/ads/ads_handler.h"
#include "services/analytics/track_analytics.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

constexpr int kBoughtWithGems = 1, kWatchedVideo = 2;

}  // namespace

void NoLifePopup::OnBuyWithGems() {
  PlayClick();
  // Exactly the price is enough: 5 gems buy the lives and leave 0, while 4 open the store's gem
  // tab and leave this popup as it is.
  if (Prefs::GetInt(SharedPreferences::diamondsCount) < kGemPrice) {
    BuyCoinsPop::Open(*object().parent(), StoreManager::kGemsTab);
    return;
  }
  Prefs::Add(SharedPreferences::diamondsCount, -kGemPrice);
  if (InitScript::Instance) InitScript::Instance->AddLife(InitScript::CapOfLife);
  // Hung on the parent, because this popup is destroyed on closing and would take its own children
  // with it.
  Instantiate("LifeCongImg", *object().parent());
  TrackAnalytics::FBAnalyticsLifePopup(kBoughtWithGems);
  Close();
}

void NoLifePopup::OnWatchAds() {
  PlayClick();
  TrackAnalytics::FBAnalyticsLifePopup(kWatchedVideo);
  AdsHandler::WatchVideoFor(AdsHandler::kLifeReward, Call(*this, &NoLifePopup::CloseLifePopup));
}

void NoLifePopup::CloseLifePopup() {
  PlayClick();
  Close();
}

}  // namespace zest
