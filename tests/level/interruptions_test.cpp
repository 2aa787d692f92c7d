// Pausing a level, leaving it, and the offers that save it.
#include "engine/io/sound_source.h"
#include "level/popups/pause_manager.h"
#include "support/kitchen.h"

namespace zest {
namespace {

// Base of the tests in which a popup comes between the player and a running level. Kitchen opens
// the scripted level and serves its customers; the helpers here press the popup's buttons. The
// tests then compare the clock, the sound volume and the saved numbers.
class Interruptions : public Kitchen {
 protected:
  /// Also presses again while the popup closes, which must do nothing.
  void TapTwice(std::string_view button) {
    // An offer ignores taps while it opens, as the test that taps after 0.25 seconds shows, so the
    // press has to come later than that.
    Wait(0.5s);
    // Held before the first tap, so that the second one goes to the same object instead of to a
    // new lookup by name.
    const Ref<Object> pressed = Shown(button);
    Tap(button);
    if (pressed->IsActive()) TapOn(*pressed);
    UntilGone(button);
  }
  void Pause() {
    Until([] { return CanTap("PauseBtn"); });
    Tap("PauseBtn");
    Wait(0.5s);
  }
};

TEST_F(Interruptions, PauseStopsTheClockAndTheSoundUntilResumed) {
  OpenLevel(kNuggetsRestaurant, 4, {.orders = {"D"}});
  Pause();
  const int seconds = Level().seconds;
  // Five seconds span several ticks of the clock, so an equal reading means that it stood still.
  Wait(5s);
  EXPECT_EQ(Level().seconds, seconds);
  EXPECT_EQ(Listener::Volume(), 0);
  EXPECT_EQ(Int("C_PauseCount"), 1);

  TapTwice("ResumeBtn");
  Wait(2s);
  EXPECT_LT(Level().seconds, seconds);
  EXPECT_EQ(Listener::Volume(), 1);
}

TEST_F(Interruptions, AWonLevelTakesNoPauseBetweenItsBellAndItsResult) {
  SetInt("r6l4", -1);
  SetInt("BurnProofCount", 1);
  OpenLevel(kNuggetsRestaurant, 16, {.orders = {"D"}, .stars = {3, 4, 5}});
  Serve(Seated());
  Until([] { return MainGameController::gameIsFinished.value(); });
  Wait(0.5s);
  Sounds();
  Tap("PauseBtn");
  Wait(0.5s);
  EXPECT_FALSE(Sees("PausePopup"));
  // Not even a click: it does nothing.
  EXPECT_THAT(Sounds(), testing::Not(testing::Contains("button_click")));
  EXPECT_EQ(Time::Scale(), 1);
  Until("GameWinPopup(copy)", 2s);
  // The single drink brings 5 coins, which reaches the last of the thresholds 3, 4 and 5, hence
  // three stars.
  EXPECT_EQ(Int("r6l16"), 3);
  EXPECT_EQ(Int("r6l17"), 0);
  EXPECT_EQ(Int("Keys"), 1);
  EXPECT_EQ(Int("Lifes"), 5);
  EXPECT_EQ(Int("C_PauseCount"), 0);
}

// The tap lands in the very frame in which the clock of a won level runs out.
TEST_F(Interruptions, APauseThatMeetsTheEndOfALevelGivesWayToItsResult) {
  SetInt("r6l17", -1);
  SetInt("BurnProofCount", 1);
  // The customer wants two drinks and gets one. Its 5 coins meet the first threshold, and the open
  // order keeps the level running until the clock ends it.
  OpenLevel(kNuggetsRestaurant, 16, {.orders = {"D,D"}, .stars = {5, 20, 30}, .seconds = 15});
  Serve(Seated(), "D");
  const Vec2 pauseButton = PointOf(Shown("PauseBtn"));
  constexpr float kFrame = 1.0f / 60;
  // Returns when fewer than 2.5 frames, about 42 milliseconds, are left, so that the tap and the
  // end of the level meet.
  Until([] { return MainGameController::gameTimer - Time::SinceSceneLoad() < 2.5f * kFrame; });
  Tap(pauseButton);
  // Without this guard, a tap that came too late would let the checks below pass although no pause
  // had met the end.
  ASSERT_TRUE(MainGameController::gameIsFinished && Sees("PausePopup")) << "the pause missed the end";

  // Obeying one of these taps would show below as a spent BurnProofCount, a lost life, another
  // scene or a missing result.
  for (const char* button : {"Booster01", "QuitBtn", "ResumeBtn"}) TapOn(Shown(button));
  Until("GameWinPopup(copy)", 4s);
  EXPECT_FALSE(Sees("PausePopup") || Sees("LooseLifePopup"));
  EXPECT_EQ(Scenes::CurrentName(), "6-Nuggets-Restaurant");
  EXPECT_EQ(Int("r6l16"), 1);
  EXPECT_EQ(Int("r6l17"), 0);
  EXPECT_EQ(Int("Keys"), 1);
  EXPECT_EQ(Int("Lifes"), 5);
  EXPECT_EQ(Int("BurnProofCount"), 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Interruptions, LeavingAsksFirstAndCostsALife) {
  OpenLevel(kNuggetsRestaurant, 4, {.orders = {"D"}});
  Pause();
  Tap("QuitBtn");
  // Staying closes the question but not the pause: QuitBtn can be pressed again below, and no life
  // has been taken so far.
  TapTwice("StayBtn");
  Wait(0.5s);
  EXPECT_EQ(Int("Lifes"), 5);
  Tap("QuitBtn");
  Wait(0.5s);
  Tap("LeaveBtn");
  Until("LevelsLayer");
  EXPECT_EQ(Int("Lifes"), 4);
  // The pause had silenced the listener, and leaving bypasses ResumeBtn, so this way out has to
  // restore the volume too.
  EXPECT_EQ(Listener::Volume(), 1);
}

TEST_F(Interruptions, LeavingWithUnlimitedLivesIsFreeAndAsksNothing) {
  OpenLevel(kNuggetsRestaurant, 4, {.orders = {"D"}});
  SetFlag("isUnlimitedLifeActive");
  Pause();
  // No tap on LeaveBtn follows: with the flag set, QuitBtn itself has to lead out.
  Tap("QuitBtn");
  Until("LevelsLayer", 1s);
  EXPECT_EQ(Int("Lifes"), 5);
}

TEST_F(Interruptions, MoreTimeIsFreeOnceAndThenCostsFortyGems) {
  // Thirty customers keep the level from running out of them while its clock is run down three
  // times.
  OpenLevel(kNuggetsRestaurant, 4, {.orders = std::vector<std::string>(30, "D"), .seconds = 8});
  SetInt("diamondsCount", 85);
  // The first purchase leaves the 85 gems alone; the second takes 40 and leaves 45.
  for (const auto& [caption, gemsLeft] : {std::pair{"Free!", 85}, {"Get It!", 45}}) {
    Until("AddTimeBtn");
    EXPECT_EQ(TextOf("AddTimeBtn"), caption);
    TapTwice("AddTimeBtn");
    Step(2);
    EXPECT_EQ(Int("diamondsCount"), gemsLeft);
    // The offer comes with 1 second left and adds 30, which makes 31.
    EXPECT_NEAR(Level().seconds, 31, 1);
  }

  Until("AddTimeBtn");
  Wait(0.5s);
  // One gem short of the price: nothing may be taken, and the level stays halted at scale 0.
  SetInt("diamondsCount", 39);
  Tap("AddTimeBtn");
  Wait(2s);
  EXPECT_EQ(Int("diamondsCount"), 39);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Interruptions, ATapMeantForTheKitchenDoesNotAnswerAnOffer) {
  OpenLevel(kNuggetsRestaurant, 4, {.orders = {"D", "D"}, .seconds = 8});
  Until("AddTimeBtn");
  // Half the wait in TapTwice. The buttons are already visible but must not take an answer yet, so
  // the clock stays at 1 and the offer stays open.
  Wait(0.25s);
  for (const char* button : {"AddTimeBtn", "GiveUpBtn"}) TapOn(Shown(button));
  Wait(2s);
  EXPECT_TRUE(CanTap("AddTimeBtn"));
  EXPECT_EQ(Level().seconds, 1);
}

TEST_F(Interruptions, DecliningMoreTimeLosesTheLevelAndReplayStartsItAgain) {
  OpenLevel(kNuggetsRestaurant, 0, {.orders = {"D", "D"}, .seconds = 8});
  Until("AddTimeBtn");
  TapTwice("GiveUpBtn");
  Until("Level Failed");
  EXPECT_EQ(Int("Lifes"), 4);

  // The replayed level has the same scene name, so the name cannot prove a restart. This reference
  // turns false once the old controller is gone, which is what the wait below watches for.
  const Ref<MainGameController> lostLevel = Level();
  Wait(0.6s);
  Tap("Replay");
  Wait(0.6s);
  Tap("Start");
  Until([&] { return !lostLevel; });
  EXPECT_EQ(Scenes::CurrentName(), "6-Nuggets-Restaurant");
}

TEST_F(Interruptions, MoreCustomersComeWhenBoughtAndTheLevelEndsWhenDeclined) {
  OpenLevel(kNuggetsRestaurant, 5, {.orders = {"D"}});
  Serve(Seated());
  Until("MoreCustomersBtn");
  TapTwice("MoreCustomersBtn");
  EXPECT_EQ(Int("AC_buyCustomer"), 1);
  for (int extra = 0; extra < 3; ++extra) Serve(Seated(extra));
  Until("Level Failed");  // The offer is made once in a level.

  OpenLevel(kNuggetsRestaurant, 5, {.orders = {"D"}});
  Serve(Seated());
  Until("MoreCustomersBtn");
  // The free purchase was used in the level before, and opening the level anew does not bring it
  // back.
  EXPECT_EQ(TextOf("MoreCustomersBtn"), "Get It!");
  Wait(2s);
  TapTwice("GiveUpBtn");
  Until("Level Failed");
}

TEST_F(Interruptions, TheOfferOfTimeWaitsForTheAnswerToThatOfCustomers) {
  for (const bool buys : {true, false}) {
    OpenLevel(kNuggetsRestaurant, 5, {.orders = {"D"}});
    Serve(Seated());
    Until("MoreCustomersBtn");
    // gameTimer is the moment on the scene's clock at which time runs out, so this leaves 1.2
    // seconds while the offer of customers is still open.
    MainGameController::gameTimer = Time::SinceSceneLoad() + 1.2f;
    Wait(2s);
    EXPECT_FALSE(Sees("AddTimeBtn"));
    TapTwice(buys ? "MoreCustomersBtn" : "GiveUpBtn");
    Until(buys ? "AddTimeBtn" : "Level Failed", 3s);
    EXPECT_EQ(Sees("AddTimeBtn"), buys);
  }
}

TEST_F(Interruptions, EachKindOfMishapIsForgivenOnceForFree) {
  OpenLevel(kNuggetsRestaurant, 14, {.orders = std::vector<std::string>(9, "D"), .rules = {"nlc", "trash"}});
  SetInt("diamondsCount", 25);
  Seated();
  // The second pardon costs 10 gems, from 25 to 15, and both put the count of trashed dishes back
  // to 0.
  for (const auto& [caption, gemsLeft] : {std::pair{"Free!", 25}, {"Play On!", 15}}) {
    SetInt("TrashedDishes", 1);
    Until("Do Not Trash Food");
    EXPECT_EQ(TextOf("ContinueBtn"), caption);
    TapTwice("ContinueBtn");
    EXPECT_EQ(Int("diamondsCount"), gemsLeft);
    EXPECT_EQ(Int("TrashedDishes"), 0);
  }

  // Free pardons are counted for each rule apart: the one for trash is used up, yet this one still
  // costs nothing.
  Until("No Customer Should Leave");
  EXPECT_EQ(TextOf("ContinueBtn"), "Free!");
  TapTwice("ContinueBtn");
  EXPECT_FALSE(MainGameController::gameIsFinished);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Interruptions, DecliningTheSaveLosesEvenWithTheTargetMet) {
  OpenLevel(kNuggetsRestaurant, 14, {.orders = {"D", "D"}, .stars = {1, 500, 600}, .rules = {"burn"}});
  // The second customer is seated before the first is served, so somebody still waits and the
  // level does not end by itself once its target is met.
  Seated(1);
  Serve(Seated(0));
  Until(MainGameController::isTargetAchieved);
  SetInt("BurnedDishes", 1);
  Level().ShowSaveMeOffer(2);
  TapTwice("GiveUpBtn");
  Until("Level Failed");
  EXPECT_EQ(MainGameController::gameoverReason, MainGameController::GameOverReason::BURN);
}

TEST_F(Interruptions, NothingIsOfferedOrSoldAfterTheBell) {
  SetInt("diamondsCount", 50);
  SetInt("CandyCount", 1);
  OpenLevel(kNuggetsRestaurant, 14, {.orders = {"D"}, .rules = {"nlc"}, .seconds = 8});
  CustomerController& customer = Seated();
  Until("AddTimeBtn");
  TapTwice("GiveUpBtn");
  // Under the nlc rule a customer who leaves a running level brings up the save offer. Here time
  // has already been declined, so neither that offer nor a booster's price may follow.
  customer.currentCustomerPatience = 0;
  Tap("TimerStopBtn");
  Tap("sB1");
  Until("Level Failed", 2s);
  EXPECT_FALSE(Sees("SaveMessage"));
  EXPECT_EQ(Int("diamondsCount"), 50);
  EXPECT_EQ(Int("CandyCount"), 1);
}

}  // namespace
}  // namespace zest
