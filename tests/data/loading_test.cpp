/*
 * Checks when the loading screens may change scenes and what happens when they cannot. The tests
 * start at the main menu and leave through LoadingScript, an overlay or the picture loader, then
 * wait for the empty target scene or for proof that the menu stayed.
 */
#include "data/lists/plist_data_binary.h"
#include "data/loading/loading_screen.h"
#include "data/loading/loading_screen_text.h"
#include "data/loading/loading_script.h"
#include "support/game_test.h"

namespace zest {
namespace {

/// The game at its main menu, with an empty scene to go to.
class Loading : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Until("GameStartLayer");
    Scenes::Register("Elsewhere", [](Scene&) {});
  }
};

TEST_F(Loading, WaitsForTheLevelDataEvenWithAFullBar) {
  GoOnline();
  // Set back by hand, since the launch may already have loaded the data. A full bar alone must not
  // change the scene.
  PlistDataBinary::isDataSet = false;
  LoadingScript::LeaveTo("Elsewhere");
  Until("100%");
  Wait(3s);
  EXPECT_TRUE(Sees("GameStartLayer"));
  PlistDataBinary::isDataSet = true;
  Until("Elsewhere", 1s);
}

TEST_F(Loading, GetsThereWhileTheGameStandsStill) {
  Time::SetScale(0);
  LoadingScript::LeaveTo("Elsewhere");
  // The bar runs on real time, so a stopped game clock neither blocks it nor lets it finish at
  // once.
  EXPECT_GT(Until("Elsewhere", 10s), 0.9f);
}

TEST_F(Loading, AnOverlayThatMayNotLoadClosesItself) {
  // Naming a scene is not enough: opened without LeaveTo, the overlay fills up, closes and leaves
  // the menu in place.
  LoadingScript::SceneToBeLoaded = "Elsewhere";
  Object& overlay = OpenTemplate("Loading");
  overlay.SetActive(true);
  Until("100%");
  Until([&] { return !overlay.IsActive(); }, 5s);
  EXPECT_TRUE(Sees("GameStartLayer"));
}

TEST_F(Loading, AnUnknownSceneEndsTheGameRatherThanHoldingIt) {
  GoOnline();
  LoadingScript::LeaveTo("Nowhere");
  // Steps the driver directly because the game is expected to quit, and gives up after ten
  // seconds.
  for (int frame = 0; frame < 10 * Driver::kFramesPerSecond && driver.IsRunning(); ++frame) driver.Step();
  EXPECT_FALSE(driver.IsRunning());
  EXPECT_TRUE(Logged("Error is:- "));
}

TEST_F(Loading, TipsTakeTurns) {
  Object& tip = Scenes::CurrentCanvas().AddChild("Changing tip").Sized(900, 80);
  tip.Add<Label>();
  tip.Add<LoadingScreenText>();
  std::set<std::string> tips;
  for (int turn = 0; turn < 6; ++turn) {
    Wait(2s);
    tips.insert(TextOf("Changing tip"));
  }
  EXPECT_GT(tips.size(), 1U);
  EXPECT_FALSE(tips.contains(" "));
}

TEST_F(Loading, ThePictureLoaderSwitchesAfterNineteenPictures) {
  Scenes::Root().AddChild("Loader").Add<LoadingScreen>().EnableLoadingScreen("Elsewhere");
  EXPECT_NEAR(Until("Elsewhere"), 2.05f, 0.25f);
}

}  // namespace
}  // namespace zest
