/*
 * Checks the list of a restaurant's levels: what each plate shows, which level is scrolled into
 * view, where a tap leads and how a new key flies to the bar. Progress is written to the saved
 * values before the map opens, and the list is built from them. Saved levels are counted from 0
 * over all restaurants, plates from 1 within their own.
 */
#include "engine/widgets/scroll_view.h"
#include "progression/keys/medal_animator.h"
#include "progression/keys/medil_manger.h"
#include "progression/levels/level_button_config.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map_test.h"

namespace zest {
namespace {

class LevelList : public MapTest {
 protected:
  /// What the plate of that level shows, as in "5 ** key".
  static std::string Plate(int number) {
    const auto& plate = *Shown(fmt::format("Level{}", number)).Get<LevelButtonConfig>();
    // The number is followed by a space and the stars, so a level without stars reads "4  key",
    // with two spaces. The key stands for one still to be won, the tick for one that is held.
    std::string look = plate.levelNumber->object().IsActive() ? plate.levelNumber->text + " " : "locked";
    for (const Object* star : plate.StarsHolder->children()) look += star->IsActive() ? "*" : "";
    if (plate.medalIcon->IsActive()) look += " key";
    if (plate.tickIcon->IsActive()) look += " tick";
    if (plate.selectedBgImage->object().IsActive()) look += " glow";
    return look;
  }

  static bool IsWhollyInView(int number) {
    const Rect view = Shown("LevelList").GetBelow<ScrollView>()->WorldBounds();
    const Rect plate = Shown(fmt::format("Level{}", number)).Get<Button>()->WorldBounds();
    // Both corners have to lie inside, so a plate cut off at the edge does not count.
    return view.Contains(plate.low) && view.Contains(plate.high);
  }
};

TEST_F(LevelList, ShowsEachLevelsStateAndLeadsToItsDescription) {
  // The first restaurant has 20 levels, so 23 won levels are three here, and plate 4 is the
  // current one. Level 21, which lacks its key, is plate 2.
  SaveProgress(23);
  MissKeyOf(21);
  SetInt("r1l0", 3);
  SetInt("LastWonLevel", 22);
  // Two plays are on record for another level. Choosing plate 2 starts the count again from 0.
  SetInt("C_LevelPlayCount", 2);
  OpenMap();
  OpenLevelList(1);
  EXPECT_EQ(Plate(1), "1 *** tick");
  EXPECT_EQ(Plate(2), "2 ** key");
  EXPECT_EQ(Plate(4), "4  key glow");
  EXPECT_EQ(Plate(5), "locked");
  EXPECT_TRUE(Sees("Level25") && !Sees("Level26"));
  EXPECT_EQ(TextOf("KeyBar"), "2/25");

  Tap("Level5");
  EXPECT_FALSE(Sees("LevelDescription"));
  Tap("Level2");
  EXPECT_TRUE(Shows("Level: 2"));
  EXPECT_EQ(NewLevelPopup::levelNum, 21);
  EXPECT_EQ(NewLevelPopup::resLevel, 1);
  EXPECT_TRUE(MedilManger::RePlayMedelLevel);
  EXPECT_EQ(Int("C_LevelPlayCount"), 0);
}

TEST_F(LevelList, ALevelOfAnOlderRestaurantStartsInThatKitchen) {
  SaveProgress(20);
  OpenMap();
  // The map opens at the newest restaurant, so it is moved to bring the older one within reach.
  Drag({900, 500}, {500, 300});
  Wait(1.5s);
  OpenLevelList(6);
  Tap("Level19");
  Wait(0.5s);
  Tap("StartBtn");
  Until("6-Nuggets-Restaurant", 10s);
  EXPECT_EQ(NewLevelPopup::levelNum, 18);
}

TEST_F(LevelList, TheFirstOpeningLocksAllButTheLevelThatTheFirstDayEarned) {
  // Writes the few values by hand, because the other level keys must not exist yet.
  SetInt("r6l0", 1);
  SetFlag("Level1Win");
  SetInt("HighestUnlockedLevel", 1);
  TutorialLevelScreen::MarkSeen(TutorialLevelScreen::kSecondLevel);
  OpenMap();
  OpenLevelList(6);
  // 1 is the star that was won, 0 an open level and -1 a locked one.
  EXPECT_THAT((std::vector{Int("r6l0"), Int("r6l1"), Int("r6l2"), Int("r1l0"), Int("r5l29")}),
              testing::ElementsAre(1, 0, -1, -1, -1));

  SetInt("r6l2", 0);
  OpenMap();
  OpenLevelList(6);
  EXPECT_EQ(Plate(3), "3  key");
}

TEST_F(LevelList, TheCurrentLevelIsInViewWhereverItIs) {
  // Takes in the first and the last level of the first restaurant, where the list cannot scroll
  // any further.
  for (const int current : {0, 10, 19, 44, 85, 96, 99}) {
    SaveProgress(current);
    OpenMap();
    OpenLevelList(PlaceOfLevel(current).restaurant);
    EXPECT_TRUE(IsWhollyInView(PlaceOfLevel(current).level + 1)) << current;
  }
}

TEST_F(LevelList, FindKeyGoesToTheFirstLevelWithoutOne) {
  SaveProgress(19);
  MissKeyOf(4);
  MissKeyOf(8);
  OpenMap();
  OpenLevelList(6);
  // The list opens at plate 20, far from the first missing key.
  EXPECT_FALSE(IsWhollyInView(5));
  Tap("Find Key");
  Step(2);
  EXPECT_TRUE(IsWhollyInView(5));
  EXPECT_EQ(Plate(5), "5 ** key glow");
  EXPECT_EQ(Plate(9), "9 ** key");
  // The request is used up, so it does not steer the next opening.
  EXPECT_FALSE(Flag("FindKeyPressed"));
}

TEST_F(LevelList, ANewKeyFliesToTheBarOnce) {
  SaveProgress(5);
  SetFlag("isKeyAnimated4", false);
  OpenMap();
  OpenLevelList(6);
  Until("FlyingKey", 1s);
  // The reference is kept so that the place where the flight ended can be read after the key has
  // gone from view.
  const Ref<Object> key = Shown("FlyingKey");
  EXPECT_NEAR(PointOf(*key).x, PointOf(Shown("Level5")).x, 80);
  UntilGone("FlyingKey", 1s);
  EXPECT_NEAR(PointOf(*key).x, PointOf(*Shown("KeyBar").FindChild("Icon")).x, 1);

  OpenMap();
  OpenLevelList(6);
  // Long enough for a second flight to have begun.
  Wait(0.4s);
  EXPECT_FALSE(Sees("FlyingKey"));
}

TEST_F(LevelList, AFlightCutShortLeavesNothingForTheNextOpening) {
  SaveProgress(5);
  SetFlag("isKeyAnimated4", false);
  OpenMap();
  OpenLevelList(6);
  // Closes the list in mid-flight. The key then counts as shown and does not fly again.
  Tap("LevelList/Window/CloseBtn");
  UntilGone("LevelList", 1s);
  OpenLevelList(6);
  Wait(0.4s);
  EXPECT_FALSE(Sees("FlyingKey"));
}

}  // namespace
}  // namespace zest
