// Glasses and side orders, in every kitchen.
#include <glm/geometric.hpp>

#include "level/tutorial/level_tutorial.h"
#include "stations/drinks_sides/side_order.h"
#include "stations/station_test.h"

namespace zest {
namespace {

class DrinksAndSides : public StationTest {
 protected:
  // Cooks one batch until it can be served. Where a glaze is needed, nothing new may be ready
  // before it. The three taps cover the largest batch, and spare ones do no harm.
  void CookSides() {
    const int readyBefore = CountShown("side_ready");
    Tap("SideMachine");
    Wait(Duration(GameData::SidePreprTime + 0.1f));
    if (!SideNeedsGlaze(restaurant())) return;
    EXPECT_EQ(CountShown("side_ready"), readyBefore);
    for (int tap = 0; tap < 3; ++tap) Tap("Glaze");
  }
};

// The customer at place 0 wants no drink, so the glass must pass on to the first one who does. Of
// the two drinks ordered there, one tap serves exactly one.
TEST_P(DrinksAndSides, AGlassServesTheFirstComerAndFillsAgain) {
  Open({"S", "D,D", "D"});
  Patient(0);
  const auto first = Patient(1), second = Patient(2);
  EXPECT_FALSE(Sees("Glass2"));
  Object& glass = UntilShown("glass_full");
  const Vec2 home = PointOf(glass);
  Tap(home);
  EXPECT_THAT(first->customerOrder, testing::ElementsAre("D"));
  EXPECT_TRUE(second->Wants("D"));

  Until([&] { return Look(glass) != "glass_full"; }, 1s);
  Step(2);
  EXPECT_LT(glm::distance(PointOf(glass), home), 1);
  // The glass is back but no longer full, so this tap must serve nothing and must not delay the
  // refill that is timed next.
  Tap(home);
  EXPECT_TRUE(first->Wants("D"));
  EXPECT_NEAR(Until([&] { return Look(glass) == "glass_full"; }), GameData::DrinkPrepTime, 0.2f);
}

// The second batch adds nothing, as the first still fills the only place. The double tap must
// serve one portion, so the order shrinks from 3 to 2 and then to 1. The drink is never served,
// which keeps the customer waiting.
TEST_P(DrinksAndSides, OnePortionAtATimeWithoutUpgrades) {
  Open({"S,S,D"});
  const auto customer = Patient(0);
  for (int round = 1; round <= 2; ++round) {
    CookSides();
    CookSides();
    ASSERT_EQ(CountShown("side_ready"), 1);
    const Object& portion = UntilShown("side_ready");
    TapOn(portion);
    TapOn(portion);
    Wait(0.5s);
    EXPECT_EQ(std::ssize(customer->customerOrder), 3 - round);
    EXPECT_EQ(CountShown("side_ready"), 0);
    EXPECT_EQ(MainGameController::sideOrderInfo[0].CurrentCount, 0);
  }
  EXPECT_EQ(Int("AC_FishSide"), restaurant() == 2 ? 2 : 0);
  EXPECT_EQ(Int("AC_ChinessSide"), restaurant() == 4 ? 2 : 0);
}

// A single batch must fill all three places. The customer wants only a dish, so the tapped portion
// has to stay.
TEST_P(DrinksAndSides, TheBestKitchenMakesThreeOfEachAndKeepsWhatNobodyWants) {
  UpgradeEverything();
  Open({PlainDish()});
  Patient(0);
  CookSides();
  Until([] { return CountShown("glass_full") == 3; }, 10s);
  TapOn(UntilShown("side_ready"));
  Wait(0.5s);
  EXPECT_EQ(CountShown("side_ready"), 3);
}

TEST_P(DrinksAndSides, TheMachineIsLockedUntilItsLevel) {
  const int level = HasOneDish() ? 13 : 19;
  for (const int played : {level - 1, level}) {
    Open({"D"}, played);
    // A locked machine may be absent or merely refuse the tap. Either way the count must be 0, and
    // 1 once the level is reached.
    if (Sees("SideMachine")) TapOn(Shown("SideMachine"));
    EXPECT_EQ(MainGameController::sideOrderInfo[0].CurrentCount, played == level) << played;
  }
}

// The machine is tapped again 2 s into a batch. Fixed spots start over and need the full time from
// that tap, whereas a portion that keeps its own time is ready 2 s sooner.
TEST_P(DrinksAndSides, ALaterTapRestartsTheBatchOfFixedSpots) {
  SetInt(SharedPreferences::NewSideOrderMaxCounts[restaurant()][0], 2);
  Open({"S,S,D"});
  Patient(0);
  const std::string cooked = SideNeedsGlaze(restaurant()) ? "side_plain" : "side_ready";
  CookSides();
  TapOn(UntilShown("side_ready"));
  Wait(0.5s);
  Tap("SideMachine");
  // The last ready portion has to go as well, or the wait below could end at once on old food.
  TapOn(UntilShown("side_ready"));
  Wait(2s);
  Tap("SideMachine");
  // A created portion counts its own time, and the bistro's fryer takes no tap while it works.
  const bool keepsItsTime = Sees("Side1/0") || restaurant() == kBistroRestaurant;
  EXPECT_NEAR(Until([&] { return CountShown(cooked) > 0; }), GameData::SidePreprTime - (keepsItsTime ? 2 : 0),
              0.3f);
}

// While a message is up, a tap on a full glass must not serve it, so the second drink remains on
// the order.
TEST_P(DrinksAndSides, AMessageHoldsTheGlassAndItsDial) {
  Open({"D,D,S"});
  const auto customer = Patient(0);
  TapOn(UntilShown("glass_full"));
  Wait(1s);
  SetFlag(LevelTutorial::CompletedKey(restaurant()), false);
  LevelTutorial::Show(3);
  TapOn(UntilShown("glass_full"));
  EXPECT_TRUE(customer->Wants("D"));
  Wait(0.1s);
  EXPECT_EQ(Sees("Glass1Timer"), restaurant() != kFishRestaurant);
}

TEST_P(DrinksAndSides, InstantCookingTakesASecond) {
  Open({"D"});
  SetFlag(SharedPreferences::isFastCookingSelected);
  Tap("SideMachine");
  Wait(1.1s);
  EXPECT_EQ(CountShown("glass_full"), 1);
  // The booster replaces the cooking but not the glazing, so those portions come out plain.
  EXPECT_EQ(CountShown(SideNeedsGlaze(restaurant()) ? "side_plain" : "side_ready"), 1);
  EXPECT_FALSE(Sees("SideTimer"));
}

INSTANTIATE_TEST_SUITE_P(Restaurant, DrinksAndSides, testing::ValuesIn(StationTest::Restaurants(true)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zest
