/*
 * Covers the main menu: where Play leads, what the settings change, and when the invitation, the
 * advertisement button and the developer buttons appear. A test launches through OpenMenu, puts
 * flags and counters into the saved values, and then taps or reopens the scene so that the menu
 * reads them. Destinations are checked by the scene name handed to LoadingScript, without waiting
 * for that scene to load.
 */
#include "data/game_data.h"
#include "data/loading/loading_script.h"
#include "data/sound/audio_controller.h"
#include "engine/io/sound_source.h"
#include "level/level_controller.h"
#include "progression/map/res_scene_controler.h"
#include "progression/menu/game_start_controller.h"
#include "support/game_test.h"

namespace zest {
namespace {

class MainMenu : public GameTest {
 protected:
  void OpenMenu() {
    Launch();
    Until("GameStartLayer");
  }
  static float MusicVolume() { return AudioController::Instance->object().Get<SoundSource>()->Volume(); }
  static GameStartController& Menu() { return *Shown("GameStartController").Get<GameStartController>(); }
};

TEST_F(MainMenu, ANewPlayerGoesStraightIntoTheFirstLevelWithItsOwnTime) {
  // An impossible time is planted in this static value, so the equality below can hold only if
  // starting the level has set it.
  MainGameController::gameTimer = -1;
  OpenMenu();
  EXPECT_EQ(Int("latestUnlockedRestaurant"), 6);
  Tap("Play");

  EXPECT_EQ(LoadingScript::SceneToBeLoaded.value(), "6-Nuggets-Restaurant");
  EXPECT_EQ(ResSceneControler::resID, 6);
  EXPECT_GT(GameData::time, 0);
  EXPECT_EQ(MainGameController::gameTimer, GameData::time);
  EXPECT_TRUE(Flag("isTimerStopped"));
  // The default of -1 tells a stored zero apart from an entry that was never written.
  EXPECT_EQ(Prefs::GetInt("r6l0", -1), 0);
  EXPECT_FALSE(CanTap("SettingsBtn"));
}

TEST_F(MainMenu, PlayLeadsToTheStoryOnceAndLaterToTheMap) {
  const struct {
    const char* storyEnabled;
    bool storySeen, firstDayPlayed;
    const char* scene;
  } cases[] = {{"YES", false, false, "StoryBoard 1"},
               {"YES", true, false, "6-Nuggets-Restaurant"},
               {"YES", true, true, "LevelsLayer"},
               {"NO", false, true, "LevelsLayer"}};
  OpenMenu();
  // An unseen story comes first if it is enabled; once seen, a player without a first day goes to
  // the kitchen and one with it to the map. With the story disabled, its unseen flag does not
  // matter.
  for (const auto& each : cases) {
    OpenScene("GameStartLayer");
    SetString("IsStoryEnabled", each.storyEnabled);
    SetFlag("isStoryFinished", each.storySeen);
    SetFlag("DirectedGamePlay", each.firstDayPlayed);
    // Cleared on each pass, or the mark left by the previous one would satisfy the check after
    // Play.
    SetFlag("FromMainMenu", false);
    Tap("Play");
    EXPECT_EQ(LoadingScript::SceneToBeLoaded.value(), each.scene);
    EXPECT_TRUE(Flag("FromMainMenu"));
  }
}

TEST_F(MainMenu, SettingsActAtOnceAndSurviveARestart) {
  OpenMenu();
  Tap("SettingsBtn");
  Wait(0.5s);
  EXPECT_FALSE(Sees("PlayBtn"));
  EXPECT_GT(MusicVolume(), 0);
  Tap("MusicToggle");
  EXPECT_EQ(MusicVolume(), 0);
  // Muting the music must leave the level of the other sounds alone.
  EXPECT_EQ(AudioController::Instance->soundLevel, 100);
  Tap("Done");
  UntilGone("SettingsPopup");
  EXPECT_TRUE(CanTap("Play"));

  Restart();
  Until("GameStartLayer");
  // The mute has to come from the saved settings here, since the restart began the game anew.
  EXPECT_EQ(MusicVolume(), 0);
  Tap("SettingsBtn");
  Wait(0.5s);
  Tap("MusicToggle");
  Tap("SoundToggle");
  EXPECT_EQ(Int("MusicLevel"), 100);
  EXPECT_EQ(Prefs::GetInt("SoundLevel", -1), 0);
}

TEST_F(MainMenu, TheInvitationFallsDueOnTheFourthPlayUnlessSignedIn) {
  OpenMenu();
  for (const auto& [plays, signedIn, due] :
       {std::tuple{3, false, false}, {4, true, false}, {4, false, true}}) {
    SetInt("PlayCount", plays);
    SetFlag("FBLogin", signedIn);
    OpenScene("GameStartLayer");
    EXPECT_EQ(Flag("FBStartPopup"), due);
    // Falling due uses up the count, which starts again from zero. A signed-in player keeps the 4,
    // and three plays are left as they are.
    EXPECT_EQ(Int("PlayCount"), due ? 0 : plays);
  }
  Menu().fbStartPopup->object().SetActive(true);
  Wait(0.5s);
  Tap("FBStartPopup/Window/CloseBtn");
  UntilGone("FBStartPopup");
  EXPECT_FALSE(Flag("FBStartPopup"));
}

TEST_F(MainMenu, TheRemoveAdsButtonGoesWithTheAdvertisements) {
  OpenMenu();
  EXPECT_TRUE(CanTap("RemoveAdsBtn"));
  SetFlag("RemoveAds");
  // The menu needs a frame to notice the flag; it is not reopened.
  Step();
  EXPECT_FALSE(Sees("RemoveAdsBtn"));
}

TEST_F(MainMenu, TheHiddenDeveloperButtonsOpenRestaurantsAndWipeTheGame) {
  OpenMenu();
  EXPECT_FALSE(CanTap("Unlock"));
  // The button is inactive in a normal menu, so the test switches it on itself.
  Menu().unlckResDbgBtn->SetActive(true);
  Tap("Unlock");
  Tap("Unlock");
  EXPECT_EQ(Int("Keys"), 44);
  EXPECT_EQ(Int("latestUnlockedRestaurant"), 1);
  EXPECT_EQ(Int("r6l19"), 3);
  EXPECT_EQ(Int("r1l24"), 1);
  EXPECT_EQ(Int("r4l0"), -1);
  // Keys are numbered from zero, so 44 of them are 0 to 43 and the entry for 44 must stay unset.
  EXPECT_TRUE(Flag("isKeyCollected43"));
  EXPECT_FALSE(Flag("isKeyCollected44"));

  for (int press = 0; press < 6; ++press) Tap("Unlock");
  EXPECT_EQ(Int("Keys"), 184);
  Tap("Reset");
  // The entry must be gone altogether; a stored zero would not do.
  EXPECT_FALSE(Prefs::Has("Keys"));
}

}  // namespace
}  // namespace zest
