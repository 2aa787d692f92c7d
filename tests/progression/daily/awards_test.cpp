// Achievements and daily challenges, from the kitchen to the collect button.
#include "driver/player/campaign.h"
#include "engine/widgets/scroll_view.h"
#include "progression/challenges/challenge_table.h"
#include "progression/challenges/daily_challenge_popup.h"
#include "progression/daily/daily_test.h"
#include "progression/keys/level_keys.h"

namespace zest {
namespace {

// Puts the player on a chosen day of challenges and works the two pages of the awards window
// through their buttons.
class Awards : public DailyTest {
 protected:
  // Opening the map with no end date saved begins the next day, so the count is stored one lower:
  // day 2 is saved as 1.
  void BeginChallengeDay(int day) {
    SetInt("C_DayCount", day - 1);
    SetString("C_CurrrentEndDate", "");
    OpenMap();
  }

  // Goes to the other page and back, so that the challenges are shown with the values saved since.
  void ShowChallengesAnew() {
    Tap("PageBtn");
    Tap("PageBtn");
  }

  // The place counts from 0 down the page. Waiting for the reward popup to go leaves the page free
  // for the next tap.
  void Collect(int place) {
    Tap(fmt::format("Challenge{}/Gift/CollectBtn", place));
    Tap("ChallengeReward/Window/OkBtn");
    UntilGone("ChallengeReward", 1s);
  }
};

TEST_F(Awards, PlayingLevelsEarnsAnAchievementAndAChallenge) {
  SaveProgress(5);
  SetInt("coinsCount", 2000);
  BeginChallengeDay(2);
  Tap("ChallengeBtn");
  Tap("Challenge0/AcceptBtn");
  EXPECT_FALSE(CanTap("Challenge0/Gift/CollectBtn"));

  bool sawBanner = false;
  // The banner may come and go while the campaign plays, so it is looked at after every frame and
  // one sighting is enough.
  driver.afterFrame = [&, banner = Ref(Shown("AchievementManager").Child(0))] {
    sawBanner |= banner->IsActive();
  };
  while (Int("C_CustomerServed") < Int("CAN_Customers")) Campaign(driver).PlayUntil(Int("Keys") + 1);
  // The hook refers to a local variable and must not outlive this test body.
  driver.afterFrame = nullptr;
  EXPECT_TRUE(sawBanner);

  OpenMap();
  const int gems = Int("diamondsCount");
  EXPECT_TRUE(Sees("AchievementsBtn/Badge"));
  Tap("AchievementsBtn");
  Tap("Achievement25/CollectBtn");
  EXPECT_EQ(Int("diamondsCount"), gems + 5);
  EXPECT_TRUE(Shows("Serve 50 HamBurgurs."));

  Tap("PageBtn");
  // The same levels were played for both challenges, but progress is kept only from acceptance on.
  EXPECT_TRUE(Shows(fmt::format("0/{}", Int("CAN_Dishes")))) << "that one was not accepted";
  Collect(0);
  EXPECT_NEAR(UnlimitedHoursLeft(), 1, 0.01);
  EXPECT_TRUE(Flag("isUnlimitedLifeActive"));
}

TEST_F(Awards, AnAchievementsLevelsAreCollectedOneByOne) {
  // Both counters are set past a goal before the map opens, so two achievements wait to be
  // collected at once.
  SetInt("AC_ServdDishs", 12000);
  SetInt("AC_LossCust", 20);
  OpenMap();
  Tap("AchievementsBtn");
  Wait(0.5s);
  // Bars with something to collect come to the top of the list, here 7 and then 3.
  EXPECT_EQ(Shown("Achievement7").SiblingIndex(), 0);
  EXPECT_EQ(Shown("Achievement3").SiblingIndex(), 1);
  EXPECT_TRUE(Shows("12000/1000"));
  EXPECT_FALSE(CanTap("Achievement1/CollectBtn"));

  // These are running totals from zero gems: the three levels pay 10, 15 and 25, one for each tap.
  for (const int gems : {10, 25, 50}) {
    Tap("Achievement3/CollectBtn");
    EXPECT_EQ(Int("diamondsCount"), gems);
  }
  EXPECT_FALSE(CanTap("Achievement3/CollectBtn"));
  EXPECT_EQ(String("A_Collectable3"), "NO");
  EXPECT_EQ(Int("C_CollectAchiev"), 3);

  // A kill gives the game no orderly exit, so what follows rests on what was saved at the moment
  // of collecting.
  driver.Kill();
  Launch();
  OpenMap();
  Tap("AchievementsBtn");
  Tap("Achievement7/CollectBtn");
  // The 50 gems from before the kill and 2 for the first level of this achievement.
  EXPECT_EQ(Int("diamondsCount"), 52);
  UntilGone("AchievementsBtn/Badge", 2s);
  OpenMap();
  // From 20 to 70 lost customers reaches the next level, which pays 5 more: 52 becomes 57.
  SetInt("AC_LossCust", 70);
  Until("AchievementBanner", 1s);
  Tap("AchievementsBtn");
  Tap("Achievement7/CollectBtn");
  EXPECT_EQ(Int("diamondsCount"), 57) << "the next level is watched after the window has gone";

  // Position 0 is the bottom end of the list.
  Shown("AchievementPage").GetBelow<ScrollView>()->SetVerticalPosition(0);
  Step();
  EXPECT_LT(PointOf(Shown("Achievement41")).y, PointOf(Shown("PageBtn")).y)
      << "the list reaches its last bar";
}

TEST_F(Awards, EveryChallengeOfTheCyclePaysOnce) {
  // By day: all its gems, boosters and hours.
  constexpr Prize kTotals[] = {{0, 1, 2}, {5, 1, 1},    {5, 2, 2}, {0, 3, 0},    {5, 2, 0.5f}, {10, 0, 1},
                               {0, 4, 3}, {5, 1, 0.5f}, {0, 3, 2}, {0, 2, 0.5f}, {20, 3, 3}};
  OpenMap();
  Tap("ChallengeBtn");
  // One pass is one day of the cycle. The map was opened once, before the loop, and the same page
  // stays open for all the days.
  for (int day = 1; const Prize& total : kTotals) {
    SCOPED_TRACE(day);
    const int gems = Int("diamondsCount"), boosters = BoostersHeld();
    for (int place = 0; const ChallengeTask& task : ChallengeDayNumbered(day).tasks) {
      // A day with fewer tasks than places is ended by a zero kind.
      if (task.kind == 0) break;
      const ChallengeRules& rules = RulesOfChallenge(task.kind);
      const bool isKitchen = task.kind == ChallengeKind::kUpgradeKitchen;
      const std::string collectBtn = fmt::format("Challenge{}/Gift/CollectBtn", place);
      // A large count from before acceptance must not open the gift.
      SetInt(rules.counterKey, 999);
      Tap(fmt::format("Challenge{}/AcceptBtn", place));
      ShowChallengesAnew();
      EXPECT_FALSE(CanTap(collectBtn)) << "what came before does not count";
      // Exactly the goal is enough after accepting, so the earlier 999 was not carried over. The
      // kitchen task is met through the key of one restaurant instead of its counter.
      isKitchen ? SetInt("C_KFullyUpgrade6", 1) : SetInt(rules.counterKey, Int(rules.goalKey));
      ShowChallengesAnew();
      Collect(place++);
      ShowChallengesAnew();
      EXPECT_EQ(TextOf(collectBtn), "Done");
      EXPECT_FALSE(CanTap(collectBtn));
    }
    EXPECT_EQ(Int("diamondsCount") - gems, total.gems);
    EXPECT_EQ(BoostersHeld() - boosters, total.boosters);
    // An end date in the past gives negative hours, which count as none. No day pays more than 3
    // hours, so the 25 skipped below use up what is left, and each day is measured alone.
    EXPECT_NEAR(std::max(0.0, UnlimitedHoursLeft()), total.hours, 0.01);
    // The day moves on after the comparison, so 8 is the one day on which the flag is expected.
    EXPECT_EQ(Flag("C_IsStackWins"), day++ == 8);
    Skip(25h);  // The open page turns to the next day by itself.
    Wait(0.2s);
  }
}

TEST_F(Awards, AChallengeThatThereIsNoRoomForIsLeftOut) {
  // With 182 levels won, one of the tasks of day 11 is dropped. The others close up, so there is
  // no bar in the third place, which is Challenge2.
  SaveProgress(182);
  BeginChallengeDay(11);
  Tap("ChallengeBtn");
  Until("Dish Master", 1s);
  EXPECT_FALSE(Shows("Level Winner"));
  EXPECT_FALSE(Sees("Challenge2"));

  // On day 8 nothing is left at this point of the game, so a message takes the place of the bars,
  // and the achievements stay within reach.
  BeginChallengeDay(8);
  Tap("ChallengeBtn");
  Until("No challenge for you today, chef. Come back for the next one!", 1s);
  CloseWindow("AwardsWindow");
  Tap("AchievementsBtn");
  EXPECT_TRUE(Sees("AchievementPage"));
}

TEST_F(Awards, TheAdviceToAcceptIsGivenOnlyWhileThereIsSomethingToAccept) {
  constexpr std::string_view kAdvice = "Accept the challenge first. Only what you do after that counts!";
  BeginChallengeDay(10);
  Tap("ChallengeBtn");
  EXPECT_TRUE(Sees(kAdvice));
  Tap("Challenge0/AcceptBtn");
  EXPECT_FALSE(Sees(kAdvice));

  // Sets the counter to its goal in place of pausing the game that many times.
  SetInt("C_PauseCount", Int("CAN_Pause"));
  ShowChallengesAnew();
  Collect(0);
  CloseWindow("AwardsWindow");
  Tap("ChallengeBtn");
  EXPECT_EQ(TextOf("Challenge0/Gift/CollectBtn"), "Done");
  EXPECT_FALSE(Sees(kAdvice));
}

TEST_F(Awards, TheKitchenChallengeCountsOneKitchenWhicheverItNames) {
  SaveProgress(60);
  BeginChallengeDay(3);
  Tap("ChallengeBtn");
  Tap("Challenge0/AcceptBtn");
  // The goal names a kitchen and is not an amount. Were it 1, the "1/1" below could not tell the
  // two readings apart.
  ASSERT_GT(Int("CAN_Kitchen"), 1);
  SetInt(Key("C_KFullyUpgrade", LatestUnlockedRestaurant()), 1);
  ShowChallengesAnew();
  EXPECT_TRUE(CanTap("Challenge0/Gift/CollectBtn"));
  EXPECT_EQ(Shown("Challenge0").Get<ChallengeConfig>()->progressTxt->text, "1/1");
}

TEST_F(Awards, ChallengesWaitForTheSixthLevel) {
  // One level fewer than in the first test, where 5 won levels were enough for the button.
  SaveProgress(4);
  OpenMap();
  EXPECT_FALSE(Sees("ChallengeBtn"));
  Tap("AchievementsBtn");
  Wait(0.5s);
  EXPECT_FALSE(CanTap("PageBtn"));
  EXPECT_EQ(Int("C_DayCount"), 0);
}

}  // namespace
}  // namespace zest
