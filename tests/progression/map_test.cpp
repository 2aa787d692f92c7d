/*
 * Exercises the map itself: which restaurants are open, how dragging differs from tapping, and
 * what arriving there resets or offers. Most tests save a point of the campaign, open the map
 * through the fixture, and open it again after changing a flag, because the map takes its
 * decisions on arrival. The state that a finished level would leave behind is planted by hand in
 * saved values and static members.
 */
#include "progression/map_test.h"

#include "data/data_auto_generation.h"
#include "engine/draw/sprite.h"
#include "level/popups/game_over_popup.h"
#include "progression/keys/medil_manger.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

// Takes the restaurant's own number, not its place in the unlock order; callers with a position
// translate it first. The reference belongs to the map now open and must be fetched again after
// OpenMap.
Object& Building(int restaurant) { return *ResSceneControler::Instance->restaurants.at(restaurant); }

TEST_F(MapTest, OpensOnTheLatestRestaurantWithThoseAfterItLocked) {
  for (int latest = 0; latest < kPlayedRestaurantCount; ++latest) {
    SCOPED_TRACE(latest);
    // Seven levels beyond the first of this restaurant is what the key indicator must show as 7.
    SaveProgress(FirstLevelAt(latest) + 7);
    OpenMap();
    for (int position = 0; position < kPlayedRestaurantCount; ++position) {
      const Object& building = Building(GameData::restaurantUnlockOrder[position]);
      EXPECT_THAT(building.Get<Image>()->picture.name(),
                  testing::HasSubstr(position <= latest ? "open" : "locked"));
      EXPECT_EQ(building.FindChild("KeyIndicator")->IsActive(), position == latest);
      EXPECT_EQ(building.FindChild("NewResIcon")->IsActive(), position == latest + 1);
    }
    EXPECT_EQ(TextOf("KeyIndicator"), fmt::format("7/{}", GameData::LevelsInRestaurants[latest]));
    EXPECT_EQ(TextOf("MedalBar"), fmt::format("{}/{}", Int("Keys"), GameData::LevelsNumByRes[latest]));
    // The offset from the centre is in world units and is turned into pixels before it is
    // compared, so the latest restaurant must lie within 220 pixels of the middle.
    const Vec3 fromCentre = Building(GameData::restaurantUnlockOrder[latest]).Position();
    EXPECT_LT(std::hypot(fromCentre.x, fromCentre.y) * kPixelsPerUnit, 220);
  }
}

TEST_F(MapTest, ADragScrollsAndOnlyATapChoosesARestaurant) {
  SaveProgress(22);
  OpenMap();
  const Vec2 before = PointOf(Building(1));
  // The drag begins on the building itself, so letting go must not count as choosing it. Half of
  // the 60 pixels is enough to prove that the map moved.
  Drag(before, before - Vec2(60, 40));
  Wait(1s);
  EXPECT_FALSE(Sees("LevelList"));
  EXPECT_LT(PointOf(Building(1)).x, before.x - 30);

  TapOn(Building(1));
  // The list does not come with the tap: the restaurant's name shows first, then the list.
  EXPECT_FALSE(Sees("LevelList"));
  Until("Urban Cuisine", 1s);
  Until("LevelList", 1s);
  EXPECT_EQ(ResSceneControler::selectedResScene.value(), "1-Fish-Restaurant");
  EXPECT_EQ(DataAutoGeneration::instance->resNumber, 1);
  Step(2);
  EXPECT_FALSE(Sees("Smoke"));

  Wait(0.5s);
  Tap("LevelList/Window/CloseBtn");
  Until("Smoke", 2s);
  OpenLevelList(1);
}

TEST_F(MapTest, ArrivingClearsWhatTheLastLevelLeft) {
  SaveProgress(6);
  SetFlag("isDoubleProfitSelected");
  SetFlag("isTimerStopped");
  OpenMap();
  // Read after the first visit, so that exactly one more is expected from the second.
  const int visits = Int("SOcounter");
  // Stands in for a level left while paused; without the reset the map would stand still.
  Time::SetScale(0);
  OpenMap();
  EXPECT_FALSE(Flag("isDoubleProfitSelected") || Flag("isTimerStopped"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Int("SOcounter"), visits + 1);
  Tap("HomeBtn");
  Until(kMenuScene, 10s);
}

TEST_F(MapTest, RatingIsOfferedOnlyWhereThereIsAStorePage) {
  SaveProgress(6);
  OpenMap();
  SetString("packageURL", "");
  OpenMap();
  EXPECT_FALSE(Sees("RateBtn"));
  SetString("packageURL", "https://store.example/zestwick");
  OpenMap();
  Tap("RateBtn");
  EXPECT_THAT(driver.device().openedLinks, testing::ElementsAre("https://store.example/zestwick"));
}

TEST_F(MapTest, AFinishedGameIsCongratulatedUntilAnsweredAndThenFromTheKeyBar) {
  SaveProgress(kLevelCount);
  SetFlag("HasGameEnded");
  OpenMap();
  EXPECT_TRUE(Sees("CongratsPopup(copy)"));

  // Once this is set the popup no longer comes by itself, and the key bar opens it in place of its
  // usual window.
  SetFlag("EndGamePopupDisplayed");
  OpenMap();
  EXPECT_FALSE(Sees("CongratsPopup(copy)"));
  Tap("MedalBar");
  EXPECT_TRUE(Sees("CongratsPopup(copy)"));
  EXPECT_FALSE(Sees("KeysPopup"));
}

TEST_F(MapTest, TheSpecialOfferIsForThoseWhoAreAfterAKey) {
  struct Case {
    const char* story;
    int lastWon;
    bool fromMenu, lost, missedKey, replayed;
    const char* offer;
  };
  constexpr Case kCases[] = {
      {"a plain win", 6, false, false, false, false, "false"},
      {"a missed key", 6, false, false, true, false, "true"},
      {"a replay for a key", 6, false, false, false, true, "true"},
      {"a loss", 6, false, true, true, false, "false"},
      {"an early level", 2, false, false, true, false, "untouched"},
      {"from the menu", 6, true, false, true, false, "untouched"},
  };
  SaveProgress(7);
  OpenMap();
  OpenMap();  // From the second visit on, the replay flags outlive the scene.
  for (const Case& visit : kCases) {
    // This marker is neither of the two answers, so it survives only a visit that decides nothing,
    // as after an early level or from the menu.
    SetString("canShowSpecialOffer", "untouched");
    SetInt("LastWonLevel", visit.lastWon);
    SetFlag("FromMainMenu", visit.fromMenu);
    GameOverPopup::FromGameOverPanel = visit.lost;
    // The flag serves as the element count: false leaves the list empty, true puts the last won
    // level in it once.
    GameData::MissingMedalLevels.assign(visit.missedKey, visit.lastWon);
    MedilManger::Is_newLevel = !visit.replayed;
    MedilManger::RePlayMedelLevel = visit.replayed;
    OpenMap();
    EXPECT_EQ(String("canShowSpecialOffer"), visit.offer) << visit.story;
    EXPECT_FALSE(MedilManger::RePlayMedelLevel) << visit.story;
  }
}

}  // namespace
}  // namespace zest
