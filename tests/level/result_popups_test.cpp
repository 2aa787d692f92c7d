/*
 * Opens the result, description and closing popups without playing a level, and checks their texts
 * and where their buttons lead. A test first picks a level with Choose, which writes the statics
 * these popups read, and then calls ShowPopup, which opens one in an empty scene. Leaving is
 * judged by the scene name handed to LoadingScript. Those statics and the saved values last
 * through a test, so steps that repeat a popup build on the ones before.
 */
#include "data/data_auto_generation.h"
#include "data/loading/loading_script.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "level/level_controller.h"
#include "level/popups/game_over_popup.h"
#include "level/popups/win_popup.h"
#include "level/target_handler.h"
#include "progression/description/select_level_popup.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"
#include "support/game_test.h"

namespace zest {
namespace {

/// A player who is past the guided day, at the main menu.
class ResultPopups : public GameTest {
 protected:
  void SetUp() override {
    SetFlag("DirectedGamePlay");
    Launch();
    Until("GameStartLayer");
  }

  // Takes a level number that runs on through the restaurants, 20 levels to each of the first
  // ones. Level 21 becomes level 1 of the second restaurant, shown to the player as "Level: 2".
  // The restaurant's number is not its place in that order: levels 0 to 19 belong to number 6 and
  // level 20 starts number 1, so both are set.
  static void Choose(int globalLevel) {
    const LevelPlace place = PlaceOfLevel(globalLevel);
    NewLevelPopup::levelNum = NewLevelPopup::hUL = globalLevel;
    NewLevelPopup::resLevel = place.level;
    ResSceneControler::resID = DataAutoGeneration::instance->resNumber = place.restaurant;
    ResSceneControler::resIndex = place.position;
    ResSceneControler::selectedResScene = ResSceneControler::resSceneNames[place.restaurant];
  }

  /// Alone on the screen, and done with opening.
  Object& ShowPopup(std::string_view path) {
    OpenScene([](Scene&) {});
    // Cleared because the name would otherwise remain from an earlier popup, and
    // IsLeavingForTheMap would report that one's exit.
    LoadingScript::SceneToBeLoaded = "";
    Object& popup = OpenTemplate(path);
    popup.SetActive(true);
    // The buttons do not respond until the popup has opened.
    Wait(0.6s);
    return popup;
  }

  static bool IsLeavingForTheMap() { return LoadingScript::SceneToBeLoaded.value() == "LevelsLayer"; }
};

TEST_F(ResultPopups, TheDescriptionShowsTheGeneratedLevelAndHandsItsTimeOver) {
  Choose(21);
  ShowPopup("LevelDescpPopup");
  EXPECT_TRUE(Sees("Level: 2"));
  EXPECT_EQ(TextOf("Timer"), std::to_string(GameData::time));
  EXPECT_EQ(TextOf("Customers"), std::to_string(GameData::customerCount));
  // The key must sit at the star that earns it, so the slot's name is built from the generated
  // number of stars.
  EXPECT_TRUE(Shown("key").IsWithin(Shown(fmt::format("Dish0{}", GameData::RequiredStarsForMedal))));
  Tap("Start");
  EXPECT_EQ(MainGameController::gameTimer, GameData::time);
  EXPECT_EQ(LoadingScript::SceneToBeLoaded.value(), "1-Fish-Restaurant");
}

TEST_F(ResultPopups, TheDescriptionLeavesCoinsOutOfALikesLevelAndGivesRulesNoAmount) {
  Choose(2);
  auto& popup = *ShowPopup("LevelDescpPopup").Get<SelectLevelPopup>();
  EXPECT_FALSE(CanTap("UpgradeBtn"));
  // The coins keep the first slot but stay hidden, and the unknown word takes no slot at all. That
  // moves burn, fourth in the list, up to the third slot and leaves the fourth empty.
  GameData::TargetType = {"coins", "likes", "unheard-of", "burn"};
  GameData::likes = TargetHandler::likes = 7;
  GameData::mode = "h";
  popup.SetTarget();

  EXPECT_TRUE(Sees("Supper Hard"));
  EXPECT_FALSE(popup.targets.Target01.card->IsActive());
  EXPECT_EQ(popup.targets.Target02.amount->text, "7");
  EXPECT_EQ(popup.targets.Target03.icon->picture, Picture("icons/no-burn"));
  EXPECT_FALSE(popup.targets.Target03.badge->IsActive());
  EXPECT_TRUE(Sees("No burning"));
  EXPECT_FALSE(popup.targets.Target04.card->IsActive());
}

TEST_F(ResultPopups, ALevelGetsItsOwnTargetsAfterAnotherWasLeftForTheUpgrades) {
  Choose(5);
  ShowPopup("LevelDescpPopup");
  // Kept from level 5, whose targets stay in the statics when the player goes to the upgrades
  // instead of starting.
  const int earlierCoins = TargetHandler::coins;
  Tap("UpgradeBtn");

  Choose(40);
  ShowPopup("LevelDescpPopup");
  Tap("Start");
  // Makes sure the two levels differ, since equal amounts would hide a target left over from level
  // 5.
  EXPECT_NE(TargetHandler::coins, earlierCoins);
  EXPECT_EQ(TargetHandler::coins, GameData::coins.value());
  EXPECT_EQ(MainGameController::gameTimer, GameData::time);
}

TEST_F(ResultPopups, AWinShowsItsStarsAndWaitsForItsOpening) {
  Choose(4);
  SetInt("r6l4", 2);
  MainGameController::totalMoneyMade = 137;
  const auto& popup = *OpenTemplate("GameWinPopup").Get<WinPopup>();
  Step(4);
  // Four frames into the opening, which is too early for the button, so the level number must
  // still be 4.
  Tap("NextBtn");
  EXPECT_EQ(NewLevelPopup::levelNum, 4);
  EXPECT_TRUE(Sees("137"));
  // The stars are stored last to first: child 0 is the third star, which two stars leave off, and
  // child 1 is the second.
  EXPECT_FALSE(popup.starsParent->Child(0).IsActive());
  EXPECT_TRUE(popup.starsParent->Child(1).IsActive());
}

TEST_F(ResultPopups, OnlyTheLastOfAPileShowsAndTheStarsWaitForTheirTurn) {
  Choose(4);
  SetInt("r6l4", 3);
  const Object& win = ShowPopup("GameWinPopup");
  const Object& lastStar = win.Get<WinPopup>()->starsParent->Child(0);
  const Object& rate = OpenTemplate("Vog_RatePopUp");
  const Object& offer = OpenTemplate("Vog_AdsPopUp");
  Wait(3s);
  // Three seconds would be enough for the stars to appear, but the win is covered, and its stars
  // must not play unseen.
  EXPECT_THAT((std::array{win.opacity, rate.opacity, offer.opacity}), testing::ElementsAre(0, 0, 1));

  Tap("Vog_AdsPopUp(copy)/Window/CloseBtn");
  Wait(2s);
  // Closing one popup uncovers the next one beneath it and not yet the win, so the last star is
  // still waiting.
  EXPECT_THAT((std::array{win.opacity, rate.opacity, lastStar.opacity}), testing::ElementsAre(0, 1, 0));

  Tap("Not Now");
  Wait(2s);
  EXPECT_EQ(win.opacity, 1);
  EXPECT_EQ(lastStar.opacity, 1);
}

TEST_F(ResultPopups, NextMovesOnOnceAndReplayMovesBackAlsoBetweenRestaurants) {
  SetInt("Keys", 20);
  Restart();  // So that no recipe is news.
  Until("GameStartLayer");
  Choose(19);
  ShowPopup("GameWinPopup");
  // Each button is pressed twice, with the description closed in between. The second press must
  // not move a further level: 19 goes to 20 and stays there, then back to 19 and stays there.
  for (const auto& [button, level, scene] : {std::tuple{"NextBtn", 20, "1-Fish-Restaurant"},
                                             {"NextBtn", 20, "1-Fish-Restaurant"},
                                             {"ReplayBtn", 19, "6-Nuggets-Restaurant"},
                                             {"ReplayBtn", 19, "6-Nuggets-Restaurant"}}) {
    Tap(button);
    Wait(0.6s);
    EXPECT_EQ(NewLevelPopup::levelNum, level);
    EXPECT_EQ(ResSceneControler::selectedResScene.value(), scene);
    // The description counts levels within the restaurant and from 1, so 20 reads as "Level: 1"
    // and 19 as "Level: 20".
    EXPECT_TRUE(Sees(fmt::format("Level: {}", level % 20 + 1)));
    Tap("LevelDescpPopup(copy)/Window/CloseBtn");
    UntilGone("StartBtn");
  }
}

TEST_F(ResultPopups, NextGoesToTheMapWhenSomethingWaitsThereOrNothingIsOpen) {
  // Levels 2 and 9 lead to the map until the flag for their tutorial is set. From level 19, 19
  // keys leave the next restaurant closed, and with 20 its opening is still to be shown, so both
  // lead there too.
  const struct {
    int level, keys;
    std::string_view flag;
    bool toMap;
  } cases[] = {{2, 3, "none", true},    {2, 3, "isUpgradeTutCompleted", false},
               {9, 9, "none", true},    {9, 9, "TutLevelScreen5", false},
               {3, 3, "none", false},   {3, 3, "canShowMedalTutorial", true},
               {19, 19, "none", true},  {19, 20, SharedPreferences::NewResUnlocked, true},
               {184, 185, "none", true}};
  for (const auto& each : cases) {
    Choose(each.level);
    SetInt("Keys", each.keys);
    SetFlag(each.flag);
    ShowPopup("GameWinPopup");
    Tap("NextBtn");
    EXPECT_EQ(IsLeavingForTheMap(), each.toMap) << each.level << " " << each.flag;
    // Taken back so that the next case starts without it; the keys need no such step, as each case
    // sets its own.
    SetFlag(each.flag, false);
  }
}

TEST_F(ResultPopups, EveryThirdLossLeadsToTheUpgrades) {
  Choose(20);
  // The count of losses carries over from one popup to the next: the third changes the caption and
  // the way out, and the fourth begins the round again.
  for (const std::string_view caption : {"Replay", "Retry!", "Return", "Replay"}) {
    GameOverPopup::OpenKitchenUpgrade = false;
    ShowPopup("EndGamePopup");
    // This popup numbers levels across restaurants, so level 20 reads 21 here, where the
    // description would call it level 1.
    EXPECT_TRUE(Sees("21"));
    Tap(caption);
    const bool third = caption == "Return";
    EXPECT_EQ(IsLeavingForTheMap(), third);
    EXPECT_EQ(GameOverPopup::OpenKitchenUpgrade, third);
    // The loop resets OpenKitchenUpgrade but not this flag, so the fourth round shows that the
    // game itself has put it back.
    EXPECT_EQ(GameOverPopup::FromGameOverPanel, third);
    EXPECT_EQ(Sees("StartBtn"), !third);
  }
}

TEST_F(ResultPopups, ALossOffersVideosAndFromTheFourthLevelOnUpgrades) {
  // Levels count from 0, so this is the third one, the last without upgrades, and 3 below is the
  // fourth.
  Choose(2);
  ShowPopup("EndGamePopup");
  EXPECT_FALSE(CanTap("Upgrade"));
  Tap("FreeCoinsBtn");
  EXPECT_EQ(String("RewardType"), "coin");
  Until("CloseAdBtn");
  Tap("CloseAdBtn");

  Choose(3);
  ShowPopup("EndGamePopup");
  Tap("Upgrade");
  EXPECT_TRUE(GameOverPopup::OpenKitchenUpgrade && IsLeavingForTheMap());
}

TEST_F(ResultPopups, TheLastPopupsOpenTheirLinksAndRememberTheAnswer) {
  SetString("EmailPageLink", "https://example.com/write");
  SetString("packageURL", "https://example.com/store");
  const Ref<Object> popup = ShowPopup("CongratsPopup");
  Tap("Email Us");
  EXPECT_TRUE(Flag("EndGamePopupDisplayed"));
  // Added by hand, so that its handler can be called directly on a popup that is already open.
  auto& lossButtons = popup->Add<GameOverButtonControl>();
  lossButtons.RateBtn();
  EXPECT_TRUE(Flag("RateUs"));
  EXPECT_THAT(driver.device().openedLinks,
              testing::ElementsAre(String("EmailPageLink"), String("packageURL")));

  Tap("No Thanks");
  Wait(1s);
  // The reference turns false when the popup has been destroyed, which shows that it was not just
  // hidden.
  EXPECT_FALSE(popup);
}

TEST_F(ResultPopups, TheSpareLossButtonsAskForTheRightReward) {
  auto& buttons = Scenes::Root().AddChild("LossButtons").Add<GameOverButtonControl>();
  buttons.FreeGemsBtn();
  EXPECT_EQ(String("RewardType"), "gems");
  // The stored reward is still the gems asked for above, so this request has to replace it.
  buttons.FreeCoinsBtn();
  EXPECT_EQ(String("RewardType"), "coin");
  buttons.ShopButton();
  EXPECT_TRUE(Logged("ShopButton"));
}

}  // namespace
}  // namespace zest
