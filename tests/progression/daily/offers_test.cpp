// The special offers and the exclusive one, and their countdowns on the map.
#include "progression/daily/daily_test.h"

namespace zest {
namespace {

using testing::StartsWith;

// Adds time spent away to the map tests. The game quits properly first, so that its exit is
// recorded.
class Offers : public DailyTest {
 protected:
  // A negative time sets the clock back.
  void ComeBackAfter(Duration away) {
    Quit();
    Skip(away);
    Launch();
    VisitMap();
  }
};

TEST_F(Offers, TheHourLosesEachTimeAwayOnceAndClosesThePopupAtItsEnd) {
  SetFlag("CanStartSOcountdown");
  // An old exit time is planted before the countdown starts. Were it subtracted, the hour would be
  // gone at once.
  SetString("ExitTimeCountDown", "2025-06-01 12:00:00");
  OpenMap();
  EXPECT_EQ(TextOf("ExclusiveOfferBtn"), "59:59");
  VisitMap();
  EXPECT_EQ(TextOf("ExclusiveOfferBtn"), "59:58") << "yesterday's exit is not today's time away";
  ComeBackAfter(20min);
  VisitMap();
  // 59:58 less 20 minutes leaves 39:5x. The second visit to the map must not take the 20 minutes
  // off again.
  EXPECT_THAT(TextOf("ExclusiveOfferBtn"), StartsWith("39:5"));
  // Coming back earlier than one left takes nothing off.
  ComeBackAfter(-5h);
  EXPECT_THAT(TextOf("ExclusiveOfferBtn"), StartsWith("39:5"));

  // From 39:5x this leaves less than 15 seconds, enough to open the popup and see it close by
  // itself.
  ComeBackAfter(39min + 45s);
  Tap("ExclusiveOfferBtn");
  Wait(1s);
  EXPECT_TRUE(CanTap("BuyOfferBtn"));
  UntilGone("ExclusiveOffer", 12s);
  EXPECT_FALSE(Sees("ExclusiveOfferBtn"));
  EXPECT_EQ(Float("SOcountdown"), 0);
}

TEST_F(Offers, ABundleIsSoldOnceWhereverItIsBought) {
  SetFlag("CanStartSOcountdown");
  OpenMap();
  Tap("ExclusiveOfferBtn");
  Tap("29.99$");
  UntilGone("ExclusiveOffer", 1s);
  EXPECT_EQ(Int("coinsCount"), 0) << "there is no network";

  GoOnline();
  Tap("ExclusiveOfferBtn");
  Tap("BuyOfferBtn");
  Tap("Buy");
  UntilGone("ExclusiveOffer", 1s);
  EXPECT_FALSE(Sees("ExclusiveOfferBtn"));

  // The bundle bought in the exclusive popup can no longer be bought here, while the other still
  // can.
  Tap("SpecialOffersBtn");
  Wait(0.5s);
  EXPECT_FALSE(CanTap("Offer1Btn"));
  Tap("Offer2Btn");
  Tap("Buy");
  UntilGone("SpecialOffers", 1s);
  // Coins and hours are the sum of the two purchases.
  EXPECT_EQ(Int("coinsCount"), 40000);
  EXPECT_NEAR(UnlimitedHoursLeft(), 96, 0.01);

  OpenMenu();
  EXPECT_TRUE(CanTap("ClaimBtn"));
  EXPECT_FALSE(CanTap("Offer1Btn") || CanTap("Offer2Btn"));
}

TEST_F(Offers, ThePopupOpensByItselfAfterEnoughVisitsInEarlierRuns) {
  // The fixture forbids the popup by setting this to false. Without the key it may open.
  Prefs::Delete("canShowSpecialOffer");
  OpenMenu();
  // Visits are counted, but they do not open the popup in the run that makes them.
  for (int visit = 0; visit < 12; ++visit) {
    VisitMap();
    ASSERT_FALSE(Sees("SpecialOffers"));
  }
  OpenMenu();
  VisitMap();
  EXPECT_EQ(Int("SOcounterCompare"), 0);
  Tap("FreeGemsBtn");
  EXPECT_EQ(String("RewardType"), "gems");

  // A high count alone is not enough once the popup has been shown.
  SetInt("SOcounterCompare", 50);
  VisitMap();
  EXPECT_FALSE(Sees("SpecialOffers")) << "it has to be allowed again first";
}

TEST_F(Offers, TheButtonsDayAlsoPassesWhileThePlayerIsAway) {
  OpenMap();
  Wait(10s);
  EXPECT_EQ(TextOf("SpecialOffersBtn"), "23:59:49");
  ComeBackAfter(3h);
  // Three hours come off 23:59:4x. The next return, with the clock set back, changes nothing.
  EXPECT_THAT(TextOf("SpecialOffersBtn"), StartsWith("20:59:4"));
  ComeBackAfter(-9h);
  EXPECT_THAT(TextOf("SpecialOffersBtn"), StartsWith("20:59:4"));
  Background();
  // Leaves under ten seconds of 20:59:4x, so the countdown can be watched to its end.
  Skip(20h + 59min + 40s);
  Foreground();
  EXPECT_THAT(TextOf("SpecialOffersBtn"), StartsWith("00:00:0"));
  UntilGone("SpecialOffersBtn", 10s);

  ComeBackAfter(1min);
  VisitMap();
  EXPECT_THAT(TextOf("SpecialOffersBtn"), StartsWith("23:59:5"));
  // 25 hours are more than the whole day, so a full one begins, less the 10 seconds waited here.
  ComeBackAfter(25h);
  Wait(10s);
  EXPECT_THAT(TextOf("SpecialOffersBtn"), StartsWith("23:59:4")) << "a long absence begins a new day";
}

}  // namespace
}  // namespace zest
