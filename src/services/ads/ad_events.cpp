// What AdsHandler does about each notice of the advertisement network.
#include "engine/basics.h"
#include "engine/widgets/button.h"
#include "services/ads/ad_supply.h"
#include "services/ads/ads_handler.h"

namespace zest {

using Notice = AdNetwork::Notice;

// The listener is set before the first load, because a notice may arrive inside the Load call and
// would otherwise be missed.
void AdsHandler::InitializeInterstitialAds() {
  interstitials->Listen([this](Notice notice, std::string_view errorCode) {
    switch (notice) {
      case Notice::kLoaded: return OnInterstitialLoadedEvent();
      case Notice::kLoadFailed: return OnInterstitialFailedEvent(errorCode);
      case Notice::kDisplayFailed: return InterstitialFailedToDisplayEvent(errorCode);
      case Notice::kHidden: return OnInterstitialDismissedEvent();
      case Notice::kRevenuePaid: return OnInterstitialRevenuePaidEvent();
      // Displayed, clicked and reward notices need no answer for an interstitial.
      default: return;
    }
  });
  LoadInterstitial();
}

void AdsHandler::LoadInterstitial() { interstitials->Load(); }

void AdsHandler::OnInterstitialLoadedEvent() {
  Log::Info("Interstitial loaded");
  // The next failure then starts again from the shortest wait, 2 s.
  interstitials->ForgetFailures();
}

void AdsHandler::OnInterstitialFailedEvent(std::string_view errorCode) {
  Log::Info("Interstitial failed to load with error code: {}", errorCode);
  // Failures in a row wait 2, 4, 8 and so on up to 64 s. The retry goes through LoadInterstitial,
  // whose outcome comes back as a new notice and either ends the chain or lengthens the wait.
  interstitials->RetryLater(Call(*this, &AdsHandler::LoadInterstitial));
}

void AdsHandler::InterstitialFailedToDisplayEvent(std::string_view errorCode) {
  Log::Info("Interstitial failed to display with error code: {}", errorCode);
  // Asks for another at once; only a failed load leads to a wait.
  LoadInterstitial();
}

void AdsHandler::OnInterstitialDismissedEvent() {
  Log::Info("Interstitial dismissed");
  // The one just shown is used up, so its successor is requested now to be ready for the next
  // pause.
  LoadInterstitial();
}

void AdsHandler::OnInterstitialRevenuePaidEvent() { Log::Info("Interstitial revenue paid"); }

void AdsHandler::InitializeRewardedAds() {
  // Names all eight notices and has no default, so a compiler that checks switches can point out a
  // notice added later.
  videos->Listen([this](Notice notice, std::string_view errorCode) {
    switch (notice) {
      case Notice::kLoaded: return OnRewardedAdLoadedEvent();
      case Notice::kLoadFailed: return OnRewardedAdFailedEvent(errorCode);
      case Notice::kDisplayFailed: return OnRewardedAdFailedToDisplayEvent(errorCode);
      case Notice::kHidden: return OnRewardedAdDismissedEvent();
      case Notice::kDisplayed: return OnRewardedAdDisplayedEvent();
      case Notice::kClicked: return OnRewardedAdClickedEvent();
      case Notice::kReceivedReward: return OnRewardedAdReceivedRewardEvent();
      case Notice::kRevenuePaid: return OnRewardedAdRevenuePaidEvent();
    }
  });
  LoadRewardedAd();
}

void AdsHandler::LoadRewardedAd() { videos->Load(); }

void AdsHandler::OnRewardedAdLoadedEvent() {
  Log::Info("Rewarded ad loaded");
  videos->ForgetFailures();
}

void AdsHandler::OnRewardedAdFailedEvent(std::string_view errorCode) {
  Log::Info("Rewarded ad failed to load with error code: {}", errorCode);
  videos->RetryLater(Call(*this, &AdsHandler::LoadRewardedAd));
}

void AdsHandler::OnRewardedAdFailedToDisplayEvent(std::string_view errorCode) {
  Log::Info("Rewarded ad failed to display with error code: {}", errorCode);
  // Nothing is paid on this path, since RewardPlayer is called only on dismissal.
  LoadRewardedAd();
}

void AdsHandler::OnRewardedAdDismissedEvent() {
  Log::Info("Rewarded ad dismissed");
  LoadRewardedAd();
  // Comes after the load, so the next video is already on its way while the player reads the offer
  // to double that RewardPlayer may open.
  RewardPlayer();
}

void AdsHandler::OnRewardedAdDisplayedEvent() { Log::Info("Rewarded ad displayed"); }
void AdsHandler::OnRewardedAdClickedEvent() { Log::Info("Rewarded ad clicked"); }
void AdsHandler::OnRewardedAdReceivedRewardEvent() { Log::Info("Rewarded ad received reward"); }
void AdsHandler::OnRewardedAdRevenuePaidEvent() { Log::Info("Rewarded ad revenue paid"); }

}  // namespace zest
