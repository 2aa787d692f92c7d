/*
 * Plays levels with boosters and checks what a tap on one costs, what it does and when it wears
 * off. Stocks and gems are preferences, set before the level is opened and read again after the
 * tap. The options given to OpenLevel fix the orders, the delay between customers and the seconds,
 * so that times and amounts can be foretold.
 */
#include "level/boosters/booster_info.h"
#include "level/display/radial_timer.h"
#include "services/store/store_manager.h"
#include "support/kitchen.h"

namespace zest {
namespace {

using Boosters = Kitchen;

TEST_F(Boosters, CandiesRefillPatienceAndAlwaysGiveTheirButtonBack) {
  SetInt("CandyCount", 2);
  OpenLevel(kNuggetsRestaurant, 11, {.orders = {"D"}});
  EXPECT_FALSE(Sees("sB2"));
  Tap("sB1");  // Nobody has come yet.
  // The button is out of use for a while after a tap, even one that found nobody.
  EXPECT_FALSE(CanTap("sB1"));

  const CustomerController& customer = Seated();
  Wait(15s);
  Tap("sB1");
  Wait(0.9s);
  EXPECT_EQ(customer.PatienceShare(), 1);
  EXPECT_NE(FindByTag("Candy"), nullptr);
  Wait(2.5s);
  EXPECT_LT(customer.PatienceShare(), 1);
  EXPECT_EQ(FindByTag("Candy"), nullptr);

  Tap("sB1");
  EXPECT_EQ(TextOf("sB1"), "0");
  // Three taps but 2 uses: the one with nobody seated was free.
  EXPECT_EQ(Int("C_UseBooster"), 2);
}

TEST_F(Boosters, TheCupcakeHoldsOnlyThoseWhoArePresent) {
  SetInt("CupCakeCount", 1);
  // The second customer comes while the first is being held, and so loses patience as usual.
  OpenLevel(kNuggetsRestaurant, 19, {.orders = {"D", "D"}, .customerDelay = 5});
  const CustomerController& present = Seated(0);
  Tap("sB2");
  const float held = present.currentCustomerPatience;
  Wait(9.5s);
  EXPECT_EQ(present.currentCustomerPatience, held);
  EXPECT_LT(Seated(1).PatienceShare(), 1);
  // The hold lasts past 9.5 seconds and is over 3 seconds later.
  Wait(3s);
  EXPECT_LT(present.currentCustomerPatience, held);
  EXPECT_TRUE(CanTap("sB2"));
}

TEST_F(Boosters, TheTimerStopTradesGemsForSeconds) {
  SetInt("diamondsCount", 3);
  OpenLevel(kNuggetsRestaurant, 1, {.orders = {"D"}, .seconds = 60});
  Tap("TimerStopBtn");
  Step(2);
  EXPECT_EQ(TextOf("Clock"), "80");
  Tap("TimerStopBtn");
  // The first tap took 2 of the 3 gems for 60 + 20 = 80 seconds; the 1 left does not pay for a
  // second.
  EXPECT_EQ(Int("diamondsCount"), 1);
  EXPECT_EQ(Level().seconds, 80);
}

TEST_F(Boosters, TheRingOfTheTimerStopFillsOverItsSecondsAndGoes) {
  SetInt("diamondsCount", 3);
  OpenLevel(kNuggetsRestaurant, 1);
  // Opened twice so that Instance() has to give the rings of the new level, not those of the level
  // before.
  OpenLevel(kNuggetsRestaurant, 1, {.orders = {"D"}, .seconds = 60});  // With rings of its own.
  const Ref<Image> ring = TimerClock::Instance()->TimerImage;
  EXPECT_FALSE(ring->object().IsActive());
  Tap("TimerStopBtn");
  Wait(10s);
  EXPECT_TRUE(ring->object().IsActive());
  // Half full after 10 seconds means full at 20, and 10.2 seconds more go just past that.
  EXPECT_NEAR(ring->FillAmount(), 0.5f, 0.02f);
  Wait(10.2s);
  EXPECT_FALSE(ring->object().IsActive());
  EXPECT_FALSE(FreezeClock::Instance()->TimerImage->object().IsActive());
}

TEST_F(Boosters, OneChosenInThePausePopupIsSpentOnce) {
  SetInt("BurnProofCount", 2);
  SetInt("FastCookCount", 2);
  OpenLevel(kNuggetsRestaurant, 16);
  Tap("PauseBtn");
  Tap("Booster01");
  EXPECT_EQ(Int("BurnProofCount"), 1);
  EXPECT_TRUE(Flag("isBurnResistSelected"));
  // Once chosen, the button takes no more taps, so the stock cannot fall twice.
  EXPECT_FALSE(CanTap("Booster01"));
  EXPECT_FALSE(CanTap("Booster02")) << "still locked";

  SetInt("DoubleCreditCount", 1);
  // Booster02 had a stock of 2 before as well; it is this level that unlocks it.
  SetInt("HighestUnlockedLevel", 27);
  OpenLevel(kNuggetsRestaurant, 16);
  Tap("PauseBtn");
  Tap("Booster02");
  Tap("Booster03");
  EXPECT_TRUE(Flag("isFastCookingSelected") && Flag("isDoubleProfitSelected"));
  EXPECT_EQ(Int("FastCookCount"), 1);
  EXPECT_EQ(Int("DoubleCreditCount"), 0);
}

TEST_F(Boosters, OneThatIsOutOfStockLeadsToTheStoreWhilePausedAndAfterTheLevel) {
  // No stock was set for any booster, so a tap on one has nothing to spend.
  OpenLevel(kNuggetsRestaurant, 16, {.orders = {"D"}, .stars = {1, 2, 3}});
  Tap("PauseBtn");
  Tap("Booster01");
  ASSERT_TRUE(StoreManager::Instance);
  EXPECT_TRUE(StoreManager::Instance->iapPanels[StoreManager::kBoostersTab]->IsActive());

  SetFlag("RemoveAds");
  SetFlag("RateUs");
  OpenLevel(kNuggetsRestaurant, 16, {.orders = {"D"}, .stars = {1, 2, 3}});
  Serve(Seated());
  Until("NextBtn");
  Wait(1s);
  Tap("NextBtn");
  Wait(1s);
  Tap("Booster01");
  EXPECT_TRUE(StoreManager::Instance);
}

TEST_F(Boosters, EachPanelCountsItsOwnStocks) {
  // Five different numbers, so a button that read another's stock would show it.
  const std::map<std::string, std::string> stocks{{"BurnProofCount", "1"},
                                                  {"FastCookCount", "2"},
                                                  {"DoubleCreditCount", "3"},
                                                  {"CandyCount", "4"},
                                                  {"CupCakeCount", "5"}};
  for (const auto& [key, count] : stocks) SetInt(key, std::stoi(count));
  SetInt("HighestUnlockedLevel", 30);
  OpenLevel(kNuggetsRestaurant, 16);
  Tap("PauseBtn");
  const auto countOn = [](std::string_view button) {
    return Shown(button).FindBelow("BAmount")->GetBelow<Label>()->text;
  };
  EXPECT_EQ(countOn("Booster01"), "1");
  EXPECT_EQ(countOn("Booster02"), "2");
  EXPECT_EQ(countOn("Booster03"), "3");
  EXPECT_EQ(countOn("sB1"), "4");
  EXPECT_EQ(countOn("sB2"), "5");
}

TEST_F(Boosters, EachIsExplainedInAPopup) {
  OpenLevel(kNuggetsRestaurant, 1);
  // Counted from 0, 2 is the booster that doubles the reward.
  OpenTemplate("BoostersInfoPanel").Get<BoostersInfoScript>()->ShowBoosterInfo(2);
  EXPECT_TRUE(Shows("Doubles Your Earned Reward"));
  Tap("OK");
  UntilGone("BoostersInfoPanel(copy)", 1s);
}

}  // namespace
}  // namespace zest
