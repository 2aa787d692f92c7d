#include "scenes/stand_ins/house_ads.h"
#include "services/ads/ads_handler.h"
#include "services/service_test.h"

namespace zest {
namespace {

class Ads : public ServiceTest {
 protected:
  // The cast inside StandInFor is to a reference, so a service of another type throws instead of
  // giving null.
  static HouseAds& Network() { return StandInFor<HouseAds, AdNetwork>(); }

  // Closes the interstitial as well as reporting it, so that the next step finds the game
  // uncovered.
  bool SatThroughAnInterstitial() {
    if (!Sees("Interstitial")) return false;
    WatchAd();
    return true;
  }

  auto VideoFailures() {
    return std::ranges::count(driver.device().logged, "Rewarded ad failed to load with error code: NoFill");
  }
};

TEST_F(Ads, AVideoPaysWhenItClosesAndASecondOneTwiceAsMuch) {
  StartToMenu();
  SetInt("coinsCount", 0);
  // RemoveAds does not hold back rewarded videos: both below still play and pay.
  SetFlag("RemoveAds");
  Open("Store");
  Tap("FreeCoinsBtn");
  Wait(4s);
  EXPECT_FALSE(CanTap("CloseAdBtn"));
  EXPECT_EQ(Int("coinsCount"), 0);
  WatchAd();
  EXPECT_EQ(Int("coinsCount"), 5);
  Wait(0.5s);
  EXPECT_TRUE(Shows("You got 5 Coins."));

  Tap("DoubleBtn");
  WatchAd();
  // The second video pays twice the first reward on top of it: 5 + 10 = 15.
  EXPECT_EQ(Int("coinsCount"), 15);
  EXPECT_EQ(Int("C_WatchAd"), 2);
  EXPECT_TRUE(Shows("You got 10 Coins."));
  EXPECT_FALSE(CanTap("DoubleBtn"));
  EXPECT_NEAR(UntilGone("DoubleRewardPopup"), 2.33, 0.1);
}

TEST_F(Ads, VideosAndTheirNoticeWorkWhileTheLevelIsPaused) {
  OpenLevel(kFishRestaurant, 3);
  SetInt("diamondsCount", 0);
  Tap("PauseBtn");
  Open("BuyGemsPopup");
  Tap("WatchAdsBtn");
  // The video watched next is already loaded, so this stops only the load that follows it and
  // leaves DoubleBtn with nothing to show.
  Network().failsToLoad = true;
  WatchAd();
  UntilGone("BuyGemsPopup", 1s);
  EXPECT_EQ(Int("diamondsCount"), 2);

  Tap("DoubleBtn");
  Wait(0.5s);
  Network().failsToLoad = false;
  Tap("OkBtn");
  UntilGone("NoAdsAwailable", 1s);
  Tap("DoubleBtn");  // Nothing has been loaded yet, but asking does that.
  Wait(0.5s);
  Tap("OkBtn");
  UntilGone("NoAdsAwailable", 1s);
  EXPECT_EQ(Int("diamondsCount"), 2);

  Tap("DoubleBtn");
  WatchAd();
  EXPECT_EQ(Int("diamondsCount"), 6);
  Tap("CloseBtn");
  UntilGone("DoubleRewardPopup", 1s);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Ads, AskingForAVideoAnswersWhetherThereWasNoneToShow) {
  StartToMenu();
  AdsHandler& ads = *AdsHandler::Instance;
  // False means that a video was there and is now showing, which is why WatchAd can follow.
  EXPECT_FALSE(ads.ShowRewardedAd());
  Network().failsToLoad = true;  // So nothing follows the video that is shown.
  WatchAd();
  EXPECT_TRUE(ads.ShowRewardedAd());
  Wait(1s);
  EXPECT_FALSE(Sees("CloseAdBtn"));
  EXPECT_EQ(VideoFailures(), 2) << "one load after the video, and one more asked for";
}

TEST_F(Ads, FailedLoadsWaitEverLongerUntilOneSucceeds) {
  StartToMenu();
  const auto secondsToNextFailure = [this] {
    // The count is taken anew at each call, so the result is the time from that call to the next
    // failure.
    return Until([this, before = VideoFailures()] { return VideoFailures() > before; });
  };
  const auto useUpTheVideo = [] {
    // A video that fails to display is used up without being watched, so C_WatchAd stays 0 to the
    // end.
    Network().failsToLoad = Network().failsToDisplay = true;
    AdsHandler::WatchVideoFor(AdsHandler::kGemReward);
  };
  useUpTheVideo();
  // The delay doubles from 2 seconds and stays at 64 once it gets there.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToNextFailure(), seconds, 0.1);

  Network().failsToLoad = false;
  // Outlasts the longest delay, 64 seconds, so the pending retry has run and succeeded. That
  // success brings the next delay back to 2.
  Wait(65s);
  useUpTheVideo();
  EXPECT_NEAR(secondsToNextFailure(), 2, 0.1);
  EXPECT_EQ(Int("C_WatchAd"), 0);
}

TEST_F(Ads, EveryFifthClosedPopupBringsAnInterstitialIfItsSwitchIsOn) {
  StartToMenu();
  const auto closeSettings = [this] {
    Tap("SettingsBtn");
    Wait(0.5s);
    Tap("Done");
    UntilGone("SettingsPopup");
    return SatThroughAnInterstitial();
  };
  EXPECT_FALSE(closeSettings());
  EXPECT_EQ(Int("PopupAdsSkipCount"), 0);
  SetInt("CanShowPopupAds", 1);
  for (int count = 1; count <= 10; ++count) {
    // The tenth closing would be due again, but RemoveAds is set from the sixth on.
    SetFlag("RemoveAds", count > 5);
    EXPECT_EQ(closeSettings(), count == 5) << count;
  }
}

TEST_F(Ads, APauseALossAndAWinEachHaveTheirOwnSwitch) {
  StartToMenu();
  SetFlag("RateUs");
  const std::pair<const char*, std::function<void()>> places[] = {
      {"CanShowPauseAds",
       [this] {
         OpenLevel(kFishRestaurant, 3);
         Tap("PauseBtn");
       }},
      {"CanShowGameLossAds",
       [this] {
         OpenLevel(kFishRestaurant, 3, {.orders = {"M"}, .seconds = 2});
         Until([] { return CanTap("GiveUpBtn"); });
         Wait(0.6s);
         Tap("GiveUpBtn");
         Until("EndGamePopup");
       }},
      {"CanShowGameWinAds", [this] {
         OpenLevel(kFishRestaurant, 3, {.orders = {"M"}, .stars = {1, 2, 3}});
         Serve(Seated());
         Until("GameWinPopup");
       }}};
  for (const auto& [place, reach] : places) {
    for (const auto& [isOn, removed] : {std::pair{true, false}, {true, true}, {false, false}}) {
      // With isOn, only this place's switch is 1. Without it, this one is 0 and the other two are
      // 1, so a place that reads a wrong switch fails either way.
      for (const auto& other : places) SetInt(other.first, (other.first == place) == isOn);
      SetFlag("RemoveAds", removed);
      reach();
      Wait(2s);
      EXPECT_EQ(SatThroughAnInterstitial(), isOn && !removed) << place << isOn << removed;
    }
  }
}

}  // namespace
}  // namespace zest
