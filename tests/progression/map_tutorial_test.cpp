/*
 * Walks through the chef's lessons on the map and in the level description, checking what she
 * says, what she points at and what can be tapped meanwhile. A lesson is set up by saving
 * progress, forgetting the steps in question and raising the flag that asks for it; opening the
 * map or a description then starts it. Hear follows each step, and a tap on the chalkboard usually
 * leads to the next. Several tests come back afterwards to show that a lesson is not repeated.
 */
#include "progression/map_test.h"

namespace zest {
namespace {

class MapTutorial : public MapTest {
 protected:
  // Deletes the saved entries of these steps. It has to come after SaveProgress, so that nothing
  // saved there for them remains.
  static void Forget(std::initializer_list<int> steps) {
    for (const int step : steps) Prefs::Delete(Key("TutLevelScreen", step));
  }

  /// Waits until the chef has said this, and checks that she points at `subject` without covering it.
  void Hear(std::string_view words, std::string_view subject) {
    // Both conditions matter: the words may be complete in the label's text before typing ends,
    // and a tap before then does not move on.
    Until([&] { return Shows(words) && TutorialLevelScreen::Instance->FinishedTyping; }, 3s);
    const Vec2 point = PointOf(Shown(subject));
    EXPECT_NEAR(PointOf(Shown("Indicator")).x, point.x, 2) << words;
    EXPECT_NEAR(PointOf(Shown("Indicator")).y, point.y, 2) << words;
    // Only the height is compared: the board must be more than 130 away, above or below the
    // subject.
    EXPECT_GT(std::abs(PointOf(Shown("Chalkboard")).y - point.y), 130) << words;
  }

  void OpenDescription(int globalLevel) {
    const LevelPlace place = PlaceOfLevel(globalLevel);
    OpenMap();
    OpenLevelList(place.restaurant);
    // Levels count from zero within a restaurant, while the names of their buttons count from one.
    Tap(fmt::format("Level{}", place.level + 1));
  }
};

TEST_F(MapTutorial, LeadsFromTheFirstWinToTheSecondLevel) {
  // The state right after the first win is put together by hand: one level won, its key collected,
  // the second level open.
  for (const char* flag : {"DirectedGamePlay", "canShowWelcomeMessage", "Level1Win", "isKeyCollected0"})
    SetFlag(flag);
  for (const char* count : {"r6l0", "Keys", "HighestUnlockedLevel"}) SetInt(count, 1);
  OpenMap();
  Until("Tap to continue", 2s);
  EXPECT_TRUE(Sees("Dusk") && !Sees("StoreBtn"));
  // Until the welcome is tapped away, neither a tap nor a drag may reach the map.
  Tap("Content/6");
  Wait(0.5s);
  EXPECT_FALSE(Sees("LevelList"));
  Drag({1200, 300}, {100, 600});
  Wait(1s);
  EXPECT_FALSE(CanTap("Content/6"));

  Tap("Tap to continue");
  Hear("Nuggets Restaurant", "Content/6");
  EXPECT_FALSE(CanTap("Content/1"));
  Tap("Content/6");
  Hear("Play Level 02", "Level2");
  TapOn(Shown("Level2"));
  Hear("Beat your target", "Targets");
  EXPECT_FALSE(CanTap("StartBtn"));
  Tap("Chalkboard");
  Hear("within the given Time", "Timer");
  Tap("Chalkboard");
  EXPECT_TRUE(CanTap("StartBtn") && Shows("Level: 2"));
  EXPECT_TRUE(!Sees("Dusk") && Sees("StoreBtn"));

  // The same level again, now that its lesson has been heard.
  OpenDescription(1);
  Wait(2s);
  EXPECT_FALSE(Sees("Chalkboard"));
}

TEST_F(MapTutorial, ExplainsALostLifeAndCannotBeTappedAwayUnread) {
  SaveProgress(4);
  Forget({13, 14});
  SetFlag("canShowLifeTutorial");
  OpenMap();
  Until("Chalkboard", 1s);
  Wait(0.3s);
  // This tap comes while the text is still being typed. The first sentence must remain to be heard
  // afterwards, so the tap must not skip it.
  Tap("Chalkboard");
  Hear("You will Lose a Life", "LifeBar");
  Tap("Chalkboard");
  Hear("Loosing all Lives", "LifeBar");
  Tap("Chalkboard");
  EXPECT_TRUE(CanTap("StoreBtn"));
  EXPECT_FALSE(Flag("canShowLifeTutorial"));
}

TEST_F(MapTutorial, ExplainsAMissedKeyAndThenTooFewKeys) {
  SaveProgress(19);
  Forget({11, 15});
  SetFlag("CanShowFirstMedalMissingTutorial");
  SetFlag("canShowMedalTutorial");
  OpenMap();
  Hear("You missed a Key!", "MedalBar");
  Tap("Chalkboard");
  // Both flags were raised at once, yet each visit tells one lesson; the second needs a new
  // arrival.
  OpenMap();
  Hear("enough Keys to Move Forward", "MedalBar");
  TapOn(Shown("MedalBar"));
  EXPECT_TRUE(Sees("LevelList"));
  EXPECT_FALSE(Flag("canShowMedalTutorial"));
}

TEST_F(MapTutorial, SaysOnceHowManyStarsAKeyTakes) {
  SaveProgress(2);
  Forget({8, 12});
  SetFlag("MedalImportanceTut");
  OpenDescription(2);
  Hear("Keys are important!", "Dishes");
  Tap("Chalkboard");
  Hear(fmt::format("Achieve {} star on this level", GameData::RequiredStarsForMedal), "Dishes");
  Tap("Chalkboard");
  OpenDescription(2);
  Wait(2s);
  EXPECT_FALSE(Sees("Chalkboard"));
}

TEST_F(MapTutorial, GivesTwoOfANewBoosterOnceAndSelectsOne) {
  SaveProgress(23);
  Forget({17});
  OpenDescription(23);
  Hear("Fast Hand Booster", "Booster02");
  EXPECT_EQ(Int("FastCookCount"), 2);
  Tap("Chalkboard");
  EXPECT_TRUE(Flag("isFastCookingSelected"));
  // Read after the booster was selected, and compared with itself rather than with 2, so the check
  // is only that a second visit gives no more.
  const int left = Int("FastCookCount");
  OpenDescription(23);
  Wait(2s);
  EXPECT_EQ(Int("FastCookCount"), left);
}

TEST_F(MapTutorial, LeadsToANewRestaurantByItsName) {
  SaveProgress(20);
  Forget({23});
  OpenMap();
  TutorialLevelScreen::Instance->ShowThisTutorial(TutorialLevelScreen::kNewRestaurant);
  Hear("Lets Go for Urban Cuisine", "Content/1");
  OpenLevelList(1);
  EXPECT_TRUE(!Sees("Dusk") && Sees("StoreBtn"));
}

}  // namespace
}  // namespace zest
