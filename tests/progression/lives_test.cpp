/*
 * Checks how lives are spent, given back by the countdown or by time away, capped at five and
 * replaced by unlimited ones. The tests on Lives run in a bare scene with just a clock and a lives
 * counter, and drive the InitScript singleton directly. Those on LivesInALevel play a real level,
 * because a life can also be lost after an absence that began in the middle of it. Saved values
 * have to be written before the launch that reads them.
 */
#include "data/saved_values.h"
#include "progression/daily/game_time_manager.h"
#include "progression/levels/new_level_popup.h"
#include "progression/lives/init_script.h"
#include "progression/lives/lifes_add_counter.h"
#include "scenes/kit/lives_counter.h"
#include "support/game_test.h"
#include "support/kitchen.h"

namespace zest {
namespace {

void BuildScreenWithLives(Scene& scene) {
  scene.root.AddChild("Clock").Add<GameTimeManager>();
  Kit::AddLivesCounter(scene.canvas, {0, 0});
}

class Lives : public GameTest {
 protected:
  void LaunchWith(int lives, float secondsToNext) {
    SetInt("Lauched", 1);
    SetInt("Lifes", lives);
    SetFloat("RestLifeTimer", secondsToNext);
    Launch(BuildScreenWithLives);
  }
  static InitScript& Store() { return *InitScript::Instance; }
};

TEST_F(Lives, AreGivenOnlyAtTheFirstLaunchAndNeverExceedFive) {
  Launch(BuildScreenWithLives);
  EXPECT_TRUE(Sees("Full"));
  // Six losses against five lives show that the count stops at zero. The scene is then opened
  // again to show that only a first launch fills it; afterwards 2 + 5 is cut to 5.
  for (int loss = 0; loss < 6; ++loss) Store().SpendLife(1);
  OpenScene(BuildScreenWithLives);
  EXPECT_EQ(Store().GetLife(), 0);
  Store().AddLife(2);
  Store().AddLife(5);
  EXPECT_EQ(Int("Lifes"), 5);
  EXPECT_TRUE(Sees("5"));
}

TEST_F(Lives, OneComesBackWhenTheCountdownEnds) {
  // The half second is dropped in the label, so 95.5 reads 01:35. After 94 seconds the life is
  // still due; the next second pays it and starts a new half hour.
  LaunchWith(3, 95.5f);
  EXPECT_TRUE(Sees("01:35"));
  Wait(94s);
  EXPECT_EQ(Int("Lifes"), 3);
  Wait(1s);
  EXPECT_EQ(Int("Lifes"), 4);
  EXPECT_TRUE(Sees("29:59"));

  Wait(10s);
  Shown("LifeBar").GetBelow<LIFESAddCounter>()->ResetTimer();
  EXPECT_EQ(InitScript::RestLifeTimer, 1800);
}

TEST_F(Lives, MoreAreOfferedOnlyWhileOneIsMissing) {
  LaunchWith(5, 0);
  int offers = 0;
  Resources::Register("NoLifePopup", [&offers](Object&) { ++offers; });
  Store().ShowBuyLifePopup();
  EXPECT_EQ(offers, 0);
  Store().SpendLife(1);
  Store().ShowBuyLifePopup();
  EXPECT_EQ(offers, 1);
}

TEST_F(Lives, TimeAwayGivesOneLifeOrAllOfThem) {
  LaunchWith(2, 1000);
  // Filling up from two lives would take 1000 + 1800 + 1800 = 4600 seconds, so 4000 give only one
  // life and a fresh countdown. From three it takes 1800 + 1800 = 3600, so the 3700 further down
  // give all that are missing.
  BeAway(4000s);
  EXPECT_EQ(Int("Lifes"), 3);
  EXPECT_NEAR(InitScript::RestLifeTimer, 1800, 2);
  BeAway(3700s);
  EXPECT_EQ(Int("Lifes"), 5);

  Store().SpendLife(1);
  Step(2);
  EXPECT_EQ(Int("Lifes"), 4) << "the same time away paid twice";
}

TEST_F(Lives, AClockThatWasSetBackCostsNothing) {
  LaunchWith(2, 1000);
  BeAway(-5h);
  EXPECT_NEAR(InitScript::RestLifeTimer, 1000, 2);
}

TEST_F(Lives, UnlimitedOnesAreNotSpentAndShowTheirOwnCountdown) {
  SetFlag("isUnlimitedLifeActive");
  // The label is compared without its seconds, since the 30 left over from an hour and 90 seconds
  // are already running down.
  SaveDate("TimeTillLifeActive", LocalNow() + 1h + 90s);
  LaunchWith(2, 1000);
  Store().SpendLife(1);
  EXPECT_EQ(Int("Lifes"), 2);
  EXPECT_THAT(InitScript::timeForReps.value(), testing::StartsWith("01:01:"));
}

TEST_F(Lives, TheFirstOneLostBeyondTheFirstLevelAsksForTheTutorial) {
  LaunchWith(5, 0);
  Store().SpendLife(1);
  EXPECT_FALSE(Flag("canShowLifeTutorial"));
  // The loss before this loop must not ask for the tutorial. Level 4 does, and the later loss at
  // level 7 must leave the remembered level at 4.
  for (const int level : {4, 7}) {
    NewLevelPopup::levelNum = level;
    Store().SpendLife(1);
  }
  EXPECT_TRUE(Flag("canShowLifeTutorial"));
  EXPECT_EQ(Int("MissingMedalLevel"), 4);
}

/// Lives lost in a level that was interrupted by time away from the game.
class LivesInALevel : public Kitchen {
 protected:
  void BeginALevelWith(int lives) {
    // The table below begins several levels in one test, so a game still running is quit first;
    // the new values are then in place before the next start.
    if (driver.IsRunning()) Quit();
    SetInt("Lauched", 1);
    SetInt("Lifes", lives);
    OpenLevel(kNuggetsRestaurant, 4, {.orders = {"D", "D"}, .seconds = 8});
    Wait(1s);
  }
  void LeaveTheLevel() {
    Until([] { return CanTap("PauseBtn"); });
    Tap("PauseBtn");
    Wait(0.5s);
    Tap("QuitBtn");
    Wait(0.5s);
    Tap("LeaveBtn");
    Until("LevelsLayer");
  }
  void LoseTheLevel() {
    Until("AddTimeBtn");
    Wait(0.5s);
    Tap("GiveUpBtn");
    Until("Level Failed");
  }
};

TEST_F(LivesInALevel, TimeAwayPaysOnlyForTheLivesThatWereMissingMeanwhile) {
  struct Case {
    int livesWhenAway;
    bool leaves;  ///< Or loses.
    int livesAfter;
  };
  // Half an hour away gives back one that was missing.
  for (const auto& [livesWhenAway, leaves, livesAfter] :
       {Case{5, true, 4}, Case{5, false, 4}, Case{4, true, 4}, Case{3, false, 3}}) {
    SCOPED_TRACE(testing::Message() << livesWhenAway << (leaves ? " and leaves" : " and loses"));
    BeginALevelWith(livesWhenAway);
    BeAway(31min);
    EXPECT_EQ(Int("Lifes"), std::min(livesWhenAway + 1, InitScript::CapOfLife));
    leaves ? LeaveTheLevel() : LoseTheLevel();
    Wait(1s);
    // From five lives the absence pays nothing and the loss leaves 4. From four it pays one, 5,
    // and the loss leaves 4; from three it goes to 4 and back to 3. The life lost at the end is
    // not covered by the earlier absence.
    EXPECT_EQ(Int("Lifes"), livesAfter);
  }
}

}  // namespace
}  // namespace zest
