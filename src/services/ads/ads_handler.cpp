/*
 * Decides when an advertisement may be shown and pays for watched videos. OnStart creates one
 * AdSupply for each format, and the network's initialisation then sets the listeners and starts
 * the first loads. Interstitials pass a switch for their place and the RemoveAds flag. For a
 * video, the reward type and the doubling flags wait in the preferences until it closes, when
 * RewardPlayer reads them.
 */
#include "services/ads/ads_handler.h"

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/basics.h"
#include "engine/io/application.h"
#include "progression/lives/init_script.h"
#include "services/ads/ad_supply.h"
#include "services/ads/double_my_reward.h"
#include "services/service_links.h"

namespace zest {
namespace {

constexpr std::string_view InterstitialAdUnitId = "zestwick-between";
constexpr std::string_view RewardedAdUnitId = "zestwick-rewards";
constexpr int kPopupsPerInterstitial = 5;

bool IsPlaceOn(std::string_view placeSwitch) { return Prefs::GetInt(placeSwitch) == 1; }

}  // namespace

// OnStart relies on this having settled which handler is kept.
void AdsHandler::OnCreate() { KeepOnlyFirst(Instance.value(), *this); }

void AdsHandler::OnStart() {
  AdNetwork* network = Service<AdNetwork>::Get();
  // A spare handler must stop here, since a unit takes only one listener. Without a network both
  // supplies stay empty: interstitials are skipped and a request for a video brings the notice.
  if (!network || Instance.get() != this) return;
  interstitials =
      object().Add<AdSupply>(*network, AdNetwork::Unit{AdFormat::kInterstitial, InterstitialAdUnitId});
  videos = object().Add<AdSupply>(*network, AdNetwork::Unit{AdFormat::kRewarded, RewardedAdUnitId});
  // The callback may run inside this call, so the supplies have to exist already.
  network->Initialize(ServiceValue(ServiceSetting::kAdsKey), Call(*this, &AdsHandler::InitializeAds));
}

void AdsHandler::InitializeAds() {
  Log::Info("The advertisement service is initialised");
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

void AdsHandler::ShowPopupsAds() {
  if (!Instance || !IsPlaceOn(SharedPreferences::CanShowPopupAds)) return;
  // Shows one when the count is a multiple of 5, such as 5 or 10. If none is ready then, the
  // chance passes until the next multiple.
  if (Prefs::Add(SharedPreferences::PopupAdsSkipCount) % kPopupsPerInterstitial == 0) {
    ShowInterstitial(SharedPreferences::CanShowPopupAds);
  }
}

void AdsHandler::ShowAdsAtPause() { ShowInterstitial(SharedPreferences::CanShowPauseAds); }
void AdsHandler::ShowAdsAtGameOver() { ShowInterstitial(SharedPreferences::CanShowGameLossAds); }
void AdsHandler::ShowAdsAtGameWin() { ShowInterstitial(SharedPreferences::CanShowGameWinAds); }

void AdsHandler::ShowInterstitial(std::string_view placeSwitch) {
  if (!IsPlaceOn(placeSwitch) || Prefs::Flag(SharedPreferences::RemoveAds)) return;
  // The result is ignored: if none is ready, the game simply goes on.
  if (Instance && Instance->interstitials) Instance->interstitials->Show();
}

void AdsHandler::WatchVideoFor(std::string_view rewardType, std::function<void()> action) {
  // Both preferences are written before the video starts, because RewardPlayer reads them when it
  // closes.
  Prefs::SetFlag(SharedPreferences::CanShowDRpopup, true);
  Prefs::SetString(SharedPreferences::RewardType, rewardType);
  ShowRewardedAds(std::move(action));
}

void AdsHandler::ShowRewardedAds(std::function<void()> action) {
  if (!Instance) return;
  // Replaced even by an empty action, so that one left from an earlier request cannot run for this
  // video.
  Instance->rewardedCallBack = std::move(action);
  if (Instance->ShowRewardedAd()) Instantiate("NoAdsAwailable", Scenes::CurrentCanvas());
}

bool AdsHandler::ShowRewardedAd() {
  // LoadRewardedAd needs a supply, so this case returns before it.
  if (!videos) return true;
  if (videos->Show()) return false;
  LoadRewardedAd();
  return true;
}

void AdsHandler::CloseNoVideoPopup(Popup& noAdsAwailable) {
  noAdsAwailable.PlayClick();
  NovideoAdsClosing(noAdsAwailable);
}

void AdsHandler::NovideoAdsClosing(Popup& noAdsAwailable) { noAdsAwailable.Close(); }

// Paid when the video closes, whether or not the network says that it was earned.
void AdsHandler::RewardPlayer() {
  // Runs a copy, because the action may itself ask for another video and so replace the stored
  // one.
  if (const auto action = rewardedCallBack) action();
  PlaySound(Sound::RewardCollect, object());

  const int times = Prefs::Flag(SharedPreferences::CanDoubleReward) ? 2 : 1;
  // Read first and then cleared, so the doubling holds for one payout: 10 coins, 4 gems or 2 lives
  // in place of 5, 2 or 1.
  Prefs::SetFlag(SharedPreferences::CanDoubleReward, false);
  const Payout paid{kPayout.coins * times, kPayout.gems * times, kPayout.lives * times};

  const std::string rewardType = Prefs::GetString(SharedPreferences::RewardType);
  if (rewardType == kCoinReward) Prefs::Add(SharedPreferences::coinsCount, paid.coins);
  if (rewardType == kGemReward) Prefs::Add(SharedPreferences::diamondsCount, paid.gems);
  if (rewardType == kLifeReward && InitScript::Instance) InitScript::Instance->AddLife(paid.lives);

  OfferToDouble(rewardType, paid);
  Prefs::Add(SharedPreferences::C_WatchAd);
}

void AdsHandler::OfferToDouble(std::string_view rewardType, Payout paid) {
  // The new popup clears this flag when it is enabled. The doubled payout therefore goes to the
  // popup that is already open, and if that has been closed, nothing is shown.
  if (Prefs::Flag(SharedPreferences::CanShowDRpopup)) {
    doubleRewardPopup = Instantiate("DoubleRewardPopup", Scenes::CurrentCanvas()).Get<DoubleMyReward>();
  }
  if (doubleRewardPopup) doubleRewardPopup->SetDiscriptioTxt(rewardType, paid.coins, paid.gems, paid.lives);
}

}  // namespace zest
