// The messages inside a level, met by a player who knows nothing but what they point at.
#include <numeric>

#include "data/game_data.h"
#include "data/menu_rules.h"
#include "data/shared_preferences.h"
#include "driver/player/auto_player.h"
#include "engine/io/tap_target.h"
#include "engine/scene/inspect.h"
#include "engine/scene/screen.h"
#include "level/tutorial/level_tutorial.h"
#include "support/kitchen.h"

namespace zest {
namespace {

// LevelTutorial's static state tells whether a message is up and which step it shows. TakeStep
// answers one message, and Follow repeats it from message to message.
class Tutorials : public Kitchen {
 protected:
  Tutorials() { withTutorials = true; }

  static bool IsUp() { return LevelTutorial::isTutorialActive; }
  static int Current() { return LevelTutorial::Instance->tutorialID; }

  /// Taps where the hand points; where there is none, or that led nowhere, the message's button.
  void TakeStep() {
    const int step = Current();
    const auto isOver = [step] { return !IsUp() || Current() != step; };
    // Thirty attempts, each after half a second, give a message at least fifteen seconds to move
    // on before the step counts as stuck.
    for (int attempt = 0; attempt < 30 && !isOver(); ++attempt) {
      Wait(0.5s);
      if (isOver()) return;
      ExpectSubjectUncovered();
      // With both on screen the hand is tapped once, and from the second attempt on the button. A
      // hand without a button is tapped again at each attempt.
      if (Sees("TutorialHand") && (attempt == 0 || !CanTap("TutorialOk"))) {
        TapOn(Shown("TutorialHand"));
      } else if (CanTap("TutorialOk")) {
        Tap("TutorialOk");
      }
    }
    // The assertion leaves this method alone, so callers that loop must look at HasFatalFailure,
    // or a stuck step would keep them here for ever.
    ASSERT_TRUE(isOver()) << "stuck at step " << step;
  }

  /// The steps that it went through.
  std::vector<int> Follow(int untilStep = -1) {
    std::vector<int> steps;
    Until(IsUp, 10s);
    // The step untilStep is left on screen and out of the list: Follow(7) in a lesson of steps 1
    // to 8 returns 1 to 6 with 7 still up. The default of -1 matches no step in the table, so the
    // lesson runs to its end.
    while (IsUp() && Current() != untilStep && !HasFatalFailure()) {
      steps.push_back(Current());
      TakeStep();
    }
    return steps;
  }

  static void ExpectSubjectUncovered() {
    if (!Sees("TutChalk")) return;
    const auto area = [](const Object& it) {
      return Rect::Around({0, 0}, it.size).Transformed(it.WorldMatrix());
    };
    for (const char* part : {"Chalkboard", "Chef"}) {
      const Object& piece = *Shown("TutMain").FindBelow(part);
      EXPECT_TRUE(area(piece).Intersection(area(Shown("TutChalk"))).IsEmpty()) << "step " << Current();
    }
  }

  /// Taps and double-taps stations at random, from the level's first frame on.
  void Fumble(int taps) {
    while (taps-- > 0) {
      std::vector<ReachableTarget> targets = ReachableTargets();
      std::erase_if(targets, [](const auto& it) { return !it.object->template Get<Collider>(); });
      if (targets.empty()) continue;
      // Drawn from the driver's own generator, so that Reseed makes a run of taps repeatable.
      const Vec2 point = targets[driver.chance()() % targets.size()].point;
      Tap(point);
      Tap(point);
      // Fumble(40) pauses after the rounds that leave 32, 24, 16, 8 and 0, so five times, unless
      // one of these found no target.
      if (taps % 8 == 0) Wait(1s);
    }
  }
};

// Both firstStep and lastStep are included, so {3, 0, 1, 6} expects six steps.
struct Lesson {
  int restaurant;
  int level;
  int firstStep;
  int lastStep;
  std::string doneKey;
  std::string goal;  ///< For a lesson that goes by the level's goal, wherever that first comes.
};

// googletest finds this by the argument's type, and PrintToStringParamName names the test after
// it. So it must print letters, digits and underscores alone, and no two lessons may share a
// restaurant and level: the first row becomes restaurant3_level0.
void PrintTo(const Lesson& lesson, std::ostream* out) {
  *out << "restaurant" << lesson.restaurant << "_level" << lesson.level;
}

std::vector<Lesson> AllLessons() {
  std::vector<Lesson> lessons = {
      {3, 0, 1, 6, "isResTutorialCompleted3"},
      {3, 2, 7, 13, "TutRes03_5"},
      {8, 0, 1, 5, "isResTutorialCompleted8"},
      {6, 0, 1, 8, "DirectedGamePlay"},
      {6, 2, 10, 11, "TutRes06_011"},
      {6, 4, 12, 12, "TutRes06_012", "dishes"},
      {6, 6, 13, 13, "TutRes06_013"},
      {6, 9, 14, 14, "TutRes06_014"},
      {6, 10, 15, 15, "isLikesTutCompleted", "likes"},
      {6, 11, 16, 16, "TutRes06_016"},
      {6, 13, 17, 17, "TutRes06_017"},
      {6, 19, 22, 22, "TutRes06_022"},
  };
  // These six share a pattern of three lessons, on levels 0, 2 and 19, which adds 18 rows to the
  // 12 above. Restaurants 0 and 7 begin at step 2 instead of 1, and 7 begins its second lesson at
  // 7 instead of 6.
  for (const int r : {0, 1, 2, 4, 5, 7}) {
    lessons.push_back({r, 0, r == 0 || r == 7 ? 2 : 1, 5, fmt::format("isResTutorialCompleted{}", r)});
    lessons.push_back({r, 2, r == 7 ? 7 : 6, 10, fmt::format("TutRes0{}_10", r)});
    lessons.push_back({r, 19, 11, 11, fmt::format("TutRes0{}_11", r)});
  }
  return lessons;
}

class EachLesson : public Tutorials, public testing::WithParamInterface<Lesson> {
 protected:
  void Open(int seed) {
    driver.Reseed(seed);
    // Wiped before the level opens, or what the seed before had stored would keep the lesson away.
    Prefs::DeleteAll();
    OpenLesson();
  }

  void OpenLesson() {
    const Lesson& lesson = GetParam();
    if (lesson.goal.empty()) return OpenLevel(lesson.restaurant, lesson.level);
    OpenLevel(lesson.restaurant, lesson.level, {.orders = {"D", "D", "D"}, .goal = lesson.goal});
  }
};

TEST_P(EachLesson, IsFollowedByTheHandAloneAndComesOnce) {
  const Lesson& lesson = GetParam();
  // For steps 7 to 13 this holds 13 - 7 + 1 = 7 numbers, so a skipped, repeated or misplaced step
  // fails the comparison.
  std::vector<int> steps(lesson.lastStep - lesson.firstStep + 1);
  std::iota(steps.begin(), steps.end(), lesson.firstStep);
  for (const int seed : {1, 2, 3}) {
    Open(seed);
    EXPECT_EQ(Follow(), steps) << "seed " << seed;
    EXPECT_TRUE(Flag(lesson.doneKey));
    EXPECT_EQ(Time::Scale(), 1);
  }
  // Not by Open, so that what the last seed's run stored survives and the lesson has to stay away.
  OpenLesson();
  Wait(3s);
  EXPECT_FALSE(IsUp());
}

TEST_P(EachLesson, SurvivesFumblingAndAGeneratorThatDoesNotKnowOfIt) {
  driver.Reseed(4);
  // As after a later restaurant, opened with bought keys, has introduced its own items.
  for (const NewItem& item : MenuRulesOf(GetParam().restaurant).newItems) SetFlag(item.servedFlag);
  SetFlag("FirstDishBurned");
  OpenLesson();
  Fumble(40);
  // Unlike Follow, this does not wait for a message: after forty rounds the lesson must be up or
  // already done, or the flag below will be missing.
  while (IsUp() && !HasFatalFailure()) {
    TakeStep();
    if (IsUp()) Fumble(8);
  }
  EXPECT_TRUE(Flag(GetParam().doneKey));
}

INSTANTIATE_TEST_SUITE_P(Tutorials, EachLesson, testing::ValuesIn(AllLessons()),
                         testing::PrintToStringParamName());

TEST_F(Tutorials, AFirstCustomerWhoWantsSomethingElseAlsoOrdersTheLessonsDish) {
  for (const int restaurant : {kFishRestaurant, kPizzaRestaurant}) {
    OpenLevel(restaurant, 2, {.orders = {"D,M,D", "D", "D"}});
    Follow();
    EXPECT_EQ(Seated().customerOrder, (std::vector<std::string>{"D", "M"}));
  }
}

TEST_F(Tutorials, AnUnfinishedFirstDayStartsOverAfterARestart) {
  OpenLevel(kNuggetsRestaurant, 0);
  Until(
      "Welcome as Corvane! This is your first day and a chance to make a great first impression with your "
      "cooking skills!",
      3s);
  Tap("Tutorial/TutMain/Chef");
  // Leaves the lesson at its last step but one; the eight steps counted after the restart show
  // that it begins again from the first.
  Follow(7);
  Quit();
  OpenLevel(kNuggetsRestaurant, 0);
  EXPECT_EQ(Follow().size(), 8u);
  EXPECT_TRUE(Flag("isResTutorialCompleted6"));
}

TEST_F(Tutorials, TheFirstDaysOnlyDishCannotBeThrownAway) {
  OpenLevel(kNuggetsRestaurant, 0);
  Follow(6);
  // Kept because the loop below takes everybody off their seats, and this customer is put back
  // before the lesson is followed to its end.
  CustomerController& customer = Seated();
  Wait(1s);
  for (const int step : {6, 7}) {
    // The first round finds step 6 already up and returns at once; the second takes step 6 to
    // reach step 7.
    Follow(step);
    // With nobody to serve, two taps would otherwise bin it.
    for (const auto each : CustomerController::Present()) each->isOnSeat = false;
    Tap("Plate1_1");
    Tap("Plate1_1");
    Wait(1s);
    EXPECT_EQ(Int("TrashedDishes"), 0) << "step " << step;
  }
  customer.isOnSeat = true;
  Follow();
  EXPECT_TRUE(Flag("DirectedGamePlay"));
}

TEST_F(Tutorials, TheDonutsLastMessageOutlastsItsDishAndOnlySomeButtonsSkipTheServing) {
  OpenLevel(kDonutRestaurant, 0);
  Follow(5);
  Seated();
  Step();
  EXPECT_TRUE(Sees("CustomerPointer"));
  TapOn(Shown("TutorialHand"));
  Wait(5s);
  EXPECT_EQ(Int("SoldDishes"), 1);
  EXPECT_FALSE(Sees("TutorialHand"));
  Tap("TutorialOk");
  EXPECT_FALSE(IsUp());

  for (const auto& [restaurant, hasButton] : {std::pair(kIndianRestaurant, true), {kFishRestaurant, false}}) {
    OpenLevel(restaurant, 0);
    Follow(5);
    Wait(0.5s);
    EXPECT_EQ(CanTap("TutorialOk"), hasButton);
  }
}

TEST_F(Tutorials, APizzaToppingIsAskedForOnlyWhenThereIsADishToPutItOn) {
  for (const auto& [level, key] : {std::pair(6, "TutRes03_1"), {15, "TutRes03_2"}}) {
    OpenLevel(kPizzaRestaurant, level);
    Tap("Bin3");
    Wait(6s);
    EXPECT_FALSE(IsUp());
    Tap("Bin1");
    Tap("Bin3");
    Follow();
    EXPECT_TRUE(Flag(key));
  }

  OpenLevel(kPizzaRestaurant, 11, {.orders = {"AD1,A", "D"}});
  for (const char* station : {"Bin2", "Bin4", "Plate2_1"}) Tap(station);
  Wait(8s);
  for (int tap = 0; tap < 3; ++tap) Tap("Plate2_1");  // Out of the oven; then neither served nor trashed.
  Follow();
  EXPECT_TRUE(Flag("TutRes03_0"));
}

TEST_F(Tutorials, APizzaToppingsLessonSurvivesFumbling) {
  for (const int seed : {1, 2, 3}) {
    for (const auto& [level, key] : {std::pair(6, "TutRes03_1"), {11, "TutRes03_0"}, {15, "TutRes03_2"}}) {
      driver.Reseed(seed);
      Prefs::DeleteAll();
      OpenLevel(kPizzaRestaurant, level);
      Fumble(20 * seed);
      AutoPlayer(driver).PlayLevel();
      EXPECT_TRUE(Flag(key)) << "level " << level << ", seed " << seed;
    }
  }
}

TEST_F(Tutorials, BoostersAreGivenOnceEvenIfTheLevelIsLeftUnderTheMessage) {
  // Each level is opened twice and left with no message answered, so a gift repeated on the second
  // visit would raise a count above 2.
  for (int visit = 0; visit < 2; ++visit) {
    OpenLevel(kNuggetsRestaurant, 11);
    OpenLevel(kNuggetsRestaurant, 19);
  }
  EXPECT_EQ(Int("CandyCount"), 2);
  EXPECT_EQ(Int("CupCakeCount"), 2);
}

TEST_F(Tutorials, ThePauseLessonEndsByItsButtonOrByResumingHoweverEarly) {
  for (const Duration beforeResuming : {0.4s, 2.0s, 0.0s}) {
    SetFlag("isPauseTutCompleted", false);
    OpenLevel(kNuggetsRestaurant, 15);
    Follow(21);
    // Zero stands for the way by the message's own button: the lesson ends first, while the pause
    // itself holds the game until ResumeBtn.
    if (beforeResuming == 0s) {
      Follow();
      EXPECT_EQ(Time::Scale(), 0);
    }
    Wait(beforeResuming);
    Tap("ResumeBtn");
    Wait(2s);
    EXPECT_FALSE(IsUp() || Sees("TutMain"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Flag("isPauseTutCompleted"));
  }
}

TEST_F(Tutorials, TheFirstBurntDishStopsTheGameOnce) {
  OpenLevel(kNuggetsRestaurant, 1, {.orders = std::vector<std::string>(12, "S")});
  Tap("Bin3");
  Wait(3s);
  Tap("Bin3");
  Until("Burned Something? Tap Twice to Trash it!");
  Wait(1s);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_NEAR(PointOf(Shown("TutChalk")).x, PointOf(Shown("3_1")).x, 1);
  TapOn(Shown("Food3_1"));
  TapOn(Shown("Food3_1"));
  EXPECT_EQ(Int("TrashedDishes"), 1) << "two taps, as the message says";
  Tap("Bin3");
  // The count passing 1 proves that a second dish has burnt, so the message had its chance to
  // return.
  Until([] { return Int("BurnedDishes") > 1; });
  EXPECT_FALSE(IsUp());
  Seated(5);
}

TEST_F(Tutorials, TheHintAfterTheFirstLossLeavesThePopupsButtonsFree) {
  OpenLevel(kNuggetsRestaurant, 3, {.orders = {"D"}, .seconds = 3});
  SetFlag("NotAgainEver");  // Replay would otherwise lead to the map's lesson on lives.
  Until("GiveUpBtn");
  Tap("GiveUpBtn");
  Until("Upgrade Your Kitchen Equipment to serve faster and More customers.");
  // The buttons are asked about and not tapped, as a tap could close the popup before the others
  // had their turn.
  for (const char* button : {"Upgrade", "FreeGemsBtn", "FreeCoinsBtn", "CloseBtn"})
    EXPECT_TRUE(CanTap(button));
  Tap("Replay");
  EXPECT_FALSE(Sees("TutMain"));
}

TEST_F(Tutorials, ThePraiseStopsTheGameUntilItIsAnsweredAndAnUnknownStepSaysSo) {
  OpenLevel(kNuggetsRestaurant, 1);
  LevelTutorial::Show(9);
  Until("Hurrah! You were Amazing in Level 01...", 2s);
  EXPECT_EQ(Time::Scale(), 0);
  Follow();
  EXPECT_EQ(Time::Scale(), 1);
  LevelTutorial::Show(19);
  Until("You Need to reach the goal before time run out!", 2s);
  LevelTutorial::Show(40);
  Step(20);
  EXPECT_EQ(TextOf("TutTxt"), "Tutorial");
}

}  // namespace
}  // namespace zest
