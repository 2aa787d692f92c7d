// Advertisements: the pauses in which one may come, and the videos that the player watches for a reward.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/static.h"

namespace zest {

class AdSupply;
class DoubleMyReward;
class Popup;

/// The static operations may be called at any time: without the kept handler they do nothing.
class AdsHandler : public Component {
 public:
  // The values of the preference "RewardType".
  static constexpr std::string_view kCoinReward = "coin";
  static constexpr std::string_view kGemReward = "gems";
  static constexpr std::string_view kLifeReward = "addlife";

  struct Payout {
    int coins, gems, lives;
  };
  /// One of the three is paid, or twice that for a doubled video.
  static constexpr Payout kPayout{5, 2, 1};

  static inline Static<Ref<AdsHandler>> Instance;

  // The four places of an interstitial, each behind its remote switch.
  static void ShowPopupsAds();
  static void ShowAdsAtPause();
  static void ShowAdsAtGameOver();
  static void ShowAdsAtGameWin();

  /// A video for the reward that "RewardType" names, or a notice that there is none. `action` runs when the
  /// video closes, before the reward is paid.
  static void ShowRewardedAds(std::function<void()> action = {});
  /// Plays a video if one is ready. True when none was, and so nothing was shown: another is then loaded.
  bool ShowRewardedAd();
  /// The same for this reward, with the offer to double it afterwards.
  static void WatchVideoFor(std::string_view rewardType, std::function<void()> action = {});
  /// The OK button of that notice.
  static void CloseNoVideoPopup(Popup& noAdsAwailable);

 private:
  void OnCreate() override;
  void OnStart() override;
  void InitializeAds();
  static void ShowInterstitial(std::string_view placeSwitch);
  static void NovideoAdsClosing(Popup& noAdsAwailable);
  void RewardPlayer();
  void OfferToDouble(std::string_view rewardType, Payout paid);

  void InitializeInterstitialAds();
  void LoadInterstitial();
  void OnInterstitialLoadedEvent();
  void OnInterstitialFailedEvent(std::string_view errorCode);
  void InterstitialFailedToDisplayEvent(std::string_view errorCode);
  void OnInterstitialDismissedEvent();
  static void OnInterstitialRevenuePaidEvent();

  void InitializeRewardedAds();
  void LoadRewardedAd();
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent(std::string_view errorCode);
  void OnRewardedAdFailedToDisplayEvent(std::string_view errorCode);
  void OnRewardedAdDismissedEvent();
  static void OnRewardedAdDisplayedEvent();
  static void OnRewardedAdClickedEvent();
  static void OnRewardedAdReceivedRewardEvent();
  static void OnRewardedAdRevenuePaidEvent();

  Ref<AdSupply> interstitials;
  Ref<AdSupply> videos;
  std::function<void()> rewardedCallBack;
  Ref<DoubleMyReward> doubleRewardPopup;
};

}  // namespace zest
