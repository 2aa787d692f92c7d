/*
 * Checks what a level shows and sets up as it opens, and what it must not inherit from the one
 * before. The tests store purchases or script a level, open it through Kitchen, and read the top
 * bar, the clock, the kitchen's objects and the tutorial. TargetHandler and LevelTutorial keep
 * their state in statics that outlive a scene, so opening or leaving a level has to reset them.
 */
#include "level/display/top_bar.h"
#include "level/target_handler.h"
#include "level/tutorial/level_tutorial.h"
#include "support/kitchen.h"

namespace zest {
namespace {

using LevelStart = Kitchen;

TEST_F(LevelStart, ShowsItsTargetsAndFollowsThem) {
  OpenLevel(kNuggetsRestaurant, 3, {.orders = {"D,D,D"}, .stars = {10, 15, 50}, .rules = {"burn", "nlc"}});
  for (const char* row : {"Coins", "NLC", "Burn", "Time"})
    EXPECT_TRUE(Sees(fmt::format("Rows/{}", row))) << row;
  for (const char* row : {"Likes", "Trash", "Dishes"}) EXPECT_FALSE(Sees(fmt::format("Rows/{}", row))) << row;
  const TopBar& bar = *TopBar::Instance;
  // The rules were given as burn, then nlc. The icons follow the bar's own order instead, with nlc
  // first.
  EXPECT_EQ(bar.t1_icon->picture, bar.img_NLC);
  EXPECT_EQ(bar.t2_icon->picture, bar.img_NoBurn);
  EXPECT_FALSE(bar.t3_icon->object().IsActive());

  CustomerController& customer = Seated();
  // Each drink pays 5 coins against thresholds of 10 and 15: the fill stops at 1, while the stars
  // go on from 0.34 to 0.68.
  for (const auto& [text, fill, stars] :
       {std::tuple("5/10", 0.5f, 0.0f), {"10/10", 1.0f, 0.34f}, {"15/10", 1.0f, 0.68f}}) {
    Serve(customer, "D");
    EXPECT_TRUE(Sees(text));
    EXPECT_FLOAT_EQ(bar.FillingBar->FillAmount(), fill);
    EXPECT_FLOAT_EQ(bar.starFillBar->FillAmount(), stars);
  }
  UntilGone("TargetPanel", 2s);
}

TEST_F(LevelStart, ItsBarTakesOnePaymentAFrameAndCanBeFilledByADeveloper) {
  OpenLevel(kNuggetsRestaurant, 3, {.orders = {"D,D,D"}, .stars = {50, 60, 70}});
  CustomerController& customer = Seated();
  // Two payments of 5 land in the same frame. The text counts both, 10/50, but the fill takes one,
  // 5/50 or 0.1.
  customer.ReceiveDrinkOrder();
  Serve(customer, "D");
  EXPECT_TRUE(Sees("10/50"));
  EXPECT_FLOAT_EQ(TopBar::Instance->FillingBar->FillAmount(), 0.1f);

  EXPECT_FALSE(Sees("DebugWinBtn"));
  TopBar::Instance->SetFillBarForDebugWin();
  EXPECT_EQ(TopBar::Instance->FillingBar->FillAmount(), 1);
  // The developer's fill changes the picture of the bar, not the takings, so 10 of 50 coins still
  // miss the target.
  EXPECT_FALSE(MainGameController::isTargetAchieved());
}

TEST_F(LevelStart, FitsOutTheKitchenAsBought) {
  const auto shown = [](const std::vector<Ref<Object>>& objects) {
    return std::ranges::count_if(objects, [](Ref<Object> object) { return object->IsActive(); });
  };
  SetInt("r1mainIng3", 2);
  SetInt("r1drink", 3);
  OpenLevel(kFishRestaurant, 3);
  EXPECT_EQ(shown(Level().kitchenMainDishCookingWare), 2);
  EXPECT_EQ(shown(Level().kitchenEntreeDishCookingWare), 1);
  EXPECT_EQ(shown(Level().drinksInfo), 3);
  // The key counts ingredients from 1 and the list from 0, so r1mainIng3 ends up at index 2.
  EXPECT_EQ(MainGameController::mainIngredientsInfo[2].MaxCount, 2);

  Level().InitFirstDrinkForEveryLevel();
  OpenLevel(kFishRestaurant, 3);
  EXPECT_EQ(shown(Level().drinksInfo), 1);
}

TEST_F(LevelStart, ATutorialsPauseAddsTimeAndHoldsTheClockForAFrame) {
  OpenLevel(kNuggetsRestaurant, 1, {.orders = {"D"}, .seconds = 60});
  Level().PauseTimeDuringTutorial();
  Step();
  EXPECT_EQ(TextOf("Clock"), "Freezed");
  Step();
  // The pause adds 15 seconds to the 60, and the clock shows the sum one frame after the frozen
  // text.
  EXPECT_EQ(TextOf("Clock"), "75");
}

TEST_F(LevelStart, KeepsNothingOfALevelLeftAtAnAwkwardMoment) {
  OpenLevel(kNuggetsRestaurant, 3, {.orders = {"D"}, .goal = "likes", .rules = {"trash"}});
  SetFlag("isResTutorialCompleted6", false);
  LevelTutorial::Show(1);
  ASSERT_TRUE(LevelTutorial::isTutorialActive);
  for (const char* flag : {"isPatienceFilled", "DontCallItTwiceForCoins"}) SetFlag(flag);
  OpenScene([](Scene&) {});
  EXPECT_FALSE(LevelTutorial::isTutorialActive);
  SetFlag("FirstCustomerLeaving");

  OpenLevel(kNuggetsRestaurant, 1);
  EXPECT_EQ(TargetHandler::likes, TargetHandler::kNone);
  EXPECT_EQ(TargetHandler::trash, TargetHandler::kNone);
  EXPECT_FALSE(Sees("Coins00"));
  CustomerController& customer = Seated();
  Wait(1s);
  // Falling patience here and a filling bar below show that the flags set before the level was
  // left no longer hold.
  EXPECT_LT(customer.PatienceShare(), 1);
  Serve(customer);
  EXPECT_GT(TopBar::Instance->FillingBar->FillAmount(), 0);
}

TEST_F(LevelStart, AMessageStopsTheClockAndLetsOnlyItsOwnStepThrough) {
  OpenLevel(kNuggetsRestaurant, 1, {.orders = {"D", "D", "D", "D"}, .seconds = 60});
  SetInt("CustomerCount", 7);
  SetFlag("isResTutorialCompleted6", false);
  LevelTutorial::Show(2);
  Wait(20s);
  EXPECT_EQ(CustomerController::Present().size(), 2u);
  EXPECT_EQ(Seated().PatienceShare(), 1);
  EXPECT_EQ(Int("CustomerCount"), 7) << "the stock of a booster";

  // Advance succeeds if the current step is among those listed. The message is at step 2, so {1,
  // 6} is refused and {2, 7} moves it on to 3.
  EXPECT_FALSE(LevelTutorial::Advance({1, 6}));
  EXPECT_TRUE(LevelTutorial::Advance({2, 7}));
  EXPECT_TRUE(LevelTutorial::IsAt(3));
  LevelTutorial::Hide();
  Step(2);
  EXPECT_EQ(TextOf("Clock"), "60");
  // With the message hidden, no step is guarded and the same call that would have been refused
  // goes through.
  EXPECT_TRUE(LevelTutorial::Advance({1}));
}

}  // namespace
}  // namespace zest
