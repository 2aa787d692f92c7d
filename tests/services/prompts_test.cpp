/*
 * Opens the rating, remove-ads and review prompts, answers them, and checks the coins, flags,
 * opened links and logged events that result. Most tests open a popup directly or win a level to
 * bring it up. The last one relaunches with only the kept controller and calls it by hand.
 */
#include "scenes/services/prompts.h"

#include "scenes/stand_ins/review_sheet.h"
#include "services/prompts/vog_controller.h"
#include "services/service_test.h"

namespace zest {
namespace {

using testing::ElementsAre;

class Prompts : public ServiceTest {
 protected:
  void SetUp() override {
    StartToMenu();
    // Lets an interstitial follow a declined prompt, which several tests wait for.
    SetInt("CanShowGameWinAds", 1);
    SetInt("coinsCount", 0);
  }

  static Json Rating(const char* action, const char* kind, int stars) {
    return {{"Action_Performed", action}, {"RateType", kind}, {"Stars_Given_By_User", stars}};
  }

  void WinSecondLevel() {
    OpenLevel(kFishRestaurant, 1, {.orders = {"M"}, .stars = {1, 2, 3}});
    Serve(Seated());
    Until("GameWinPopup");
    // Gives a prompt or the review sheet time to come up over the win popup.
    Wait(1.5s);
  }
};

TEST_F(Prompts, ThreeStarsLeadToTheStorePageAndPayTheGiftOnce) {
  SetString("Rewarded_Rate_Ios", "YES");
  Open("Vog_RatePopUp");
  EXPECT_TRUE(Sees("To get 200 coins as a gift!"));
  // The last star tapped counts, and tapping it again does not take it back.
  for (const char* star : {"Star1", "Star3", "Star3"}) Tap(star);
  // The point is kept because the second tap must land there even if the button can no longer be
  // found. A double tap still pays 200 once, opens one link and logs one event.
  const Vec2 submit = PointOf(Shown("SubmitBtn"));
  Tap("Rate Us");
  Tap(submit);
  UntilGone("Vog_RatePopUp", 1s);
  EXPECT_EQ(Int("coinsCount"), 200);
  EXPECT_TRUE(Flag("RateUs"));
  EXPECT_FALSE(Sees("Interstitial"));
  EXPECT_THAT(OpenedLinks(), ElementsAre(String("packageURL")));
  EXPECT_EQ(Events("Rate_Us_Event"), std::vector<Json>{Rating("Submit", "VOG_Rate", 3)});
}

TEST_F(Prompts, FewerStarsOfferAnEmailAndDecliningBringsTheInterstitial) {
  Open("Vog_RatePopUp");
  Tap("Not Now");
  WatchAd();
  Open("Vog_RatePopUp");
  Tap("Star2");
  Tap("Email Us");
  Tap("Later");
  WatchAd();
  EXPECT_FALSE(Flag("RateUs"));
  EXPECT_THAT(OpenedLinks(), ElementsAre(String("EmailPageLink")));
  // Not Now without choosing a star logs 5. Email Us logs nothing of its own; only the Later after
  // it does, with the 2 chosen stars.
  EXPECT_EQ(Events("Rate_Us_Event"),
            std::vector({Rating("Later_Clicked", "", 5), Rating("NoThanks_Clicked", "", 2)}));
}

TEST_F(Prompts, TheRemoveAdsPromptStaysUntilItIsDeclinedOrPaid) {
  GoOnline();
  Open("Vog_AdsPopUp");
  Tap("CloseBtn");
  WatchAd();

  Open("Vog_AdsPopUp");
  // Cancelling the purchase leaves the prompt open, so the second round finds BuyBtn again.
  for (const char* answer : {"Cancel", "Buy"}) {
    Tap("BuyBtn");
    Wait(0.4s);
    Tap(answer);
    Wait(1s);
  }
  EXPECT_TRUE(Flag("RemoveAds"));
  EXPECT_FALSE(Sees("Vog_AdsPopUp") || Sees("Interstitial"));
}

TEST_F(Prompts, TheReviewSheetComesOnceAndNeverOverTheRatePrompt) {
  SetFlag("RemoveAds");
  SetInt("RateCounter", 1);
  WinSecondLevel();
  EXPECT_TRUE(CanTap("Rate Us"));

  SetFlag("RateUs");
  // A sheet that fails to appear does not use up its one showing: the next win brings it.
  StandInFor<ReviewSheet, ReviewService>().fails = true;
  WinSecondLevel();
  EXPECT_FALSE(Sees("ReviewSheet"));

  StandInFor<ReviewSheet, ReviewService>().fails = false;
  WinSecondLevel();
  Tap("ReviewSheet/Card/Stars/Star4");
  Tap("Submit");
  // Relaunches, to show that the sheet's one showing is remembered across runs.
  StartToMenu();
  WinSecondLevel();
  EXPECT_FALSE(Sees("ReviewSheet"));
}

TEST_F(Prompts, TheKeptControllerTakesTurnsBetweenItsTwoPopups) {
  SetInt("RateCounter", 7);
  SetInt("AdsCounter", 7);
  Quit();
  Launch([](Scene& scene) { scene.root.BuildChild("VogController", BuildKeptPrompts); });
  const auto finishLevel = [this] {
    VogController::instance->DoGameoverVog();
    Wait(0.5s);
  };
  finishLevel();
  // Until CanRate is YES, a finished level does not even create the counter.
  EXPECT_FALSE(Prefs::Has("AdsCounterComp"));

  SetString("CanRate", "YES");
  finishLevel();
  EXPECT_FALSE(Sees("RateUsPopUp"));
  finishLevel();
  EXPECT_FALSE(Sees("RemoveAdsPopUp"));
  Tap("Rate Us");
  UntilGone("RateUsPopUp");
  EXPECT_TRUE(Flag("RateUs"));
  finishLevel();
  EXPECT_TRUE(Sees("RemoveAdsPopUp"));
  EXPECT_EQ(Int("AdsCounterComp"), 0);
}

}  // namespace
}  // namespace zest
