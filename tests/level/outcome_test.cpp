/*
 * Plays levels to their end and checks what the ending stores and shows: coins, stars, keys,
 * lives, the next level or restaurant, the result popup and the prompts after it. Most tests go
 * through Win, which scripts a level whose single drink earns a chosen number of stars and waits
 * for the win popup. Saved values carry over from one level to the next within a test, so the
 * order of the plays matters wherever a test plays more than once.
 */
#include "data/game_data.h"
#include "engine/io/application.h"
#include "level/popups/win_popup.h"
#include "level/target_handler.h"
#include "progression/lives/init_script.h"
#include "services/prompts/review_service.h"
#include "support/kitchen.h"

namespace zest {
namespace {

using testing::Contains;

constexpr std::string_view kWin = "GameWinPopup(copy)";
constexpr std::string_view kLoss = "EndGamePopup(copy)";

class Outcome : public Kitchen {
 protected:
  /// One customer, whose one drink earns 5 coins with its tip, on a level where that is worth `stars`.
  void Win(int level, int stars, int starsForKey = 1) {
    // The drink's 5 coins always pass 3, and the other two thresholds lie just below or above
    // them. For two stars the amounts are 3, 4 and 7.
    const std::array amounts{3, stars >= 2 ? 4 : 6, stars >= 3 ? 5 : 7};
    OpenLevel(kNuggetsRestaurant, level, {.orders = {"D"}, .stars = amounts, .starsForKey = starsForKey});
    Serve(Seated());
    Until(kWin);
  }
};

TEST_F(Outcome, AWinPaysAndOpensTheNextLevel) {
  SetInt("r6l4", -1);
  SetInt("coinsCount", 100);
  Win(3, 2);
  // The 5 coins split into 3 for the drink and 2 as its tip, which takes the balance from 100 to
  // 105. The next level goes from -1, closed, to 0, open without stars.
  for (const auto& [key, value] : std::map<std::string, int>{{"coinsCount", 105},
                                                             {"r6l3", 2},
                                                             {"r6l4", 0},
                                                             {"Keys", 1},
                                                             {"HighestUnlockedLevel", 4},
                                                             {"LastWonLevel", 3},
                                                             {"AC_ErndCoins", 3},
                                                             {"AC_ErndTip", 2},
                                                             {"AC_nlcWin", 1},
                                                             {"GameOverCounter", 5}}) {
    EXPECT_EQ(Int(key), value) << key;
  }
  EXPECT_TRUE(MainGameController::isMedalCollected);
}

TEST_F(Outcome, ReplaysOnlyEverRaiseTheStarsAndGiveTheKeyOnce) {
  // The key needs two stars here, so the first win brings none and the second brings the one there
  // is. Later plays neither lower the stored stars nor pay the key again.
  const struct {
    int won, stored, keys, twoStarWins, threeStarWins;
  } plays[] = {{1, 1, 0, 0, 0}, {2, 2, 1, 1, 0}, {1, 2, 1, 1, 0}, {3, 3, 1, 1, 1}, {2, 3, 1, 1, 1}};
  for (const auto& play : plays) {
    Win(3, play.won, 2);
    EXPECT_EQ(Int("r6l3"), play.stored);
    EXPECT_EQ(Int("Keys"), play.keys);
    EXPECT_EQ(Int("AC_twoStar"), play.twoStarWins);
    EXPECT_EQ(Int("AC_threeStar"), play.threeStarWins);
    // The level counts as missing its medal until the key is earned: one entry while there are 0
    // keys, none from then on.
    EXPECT_EQ(GameData::MissingMedalLevels.size(), 1u - play.keys);
  }
  // All five plays were won, but wins on a level that already has stars are not counted again.
  EXPECT_EQ(Int("C_LevelWinCount"), 1);
  EXPECT_EQ(Int("C_LevelPlayCount"), 5);
}

TEST_F(Outcome, TheLastKeyOpensTheNextRestaurantAndLaterWinsKeepItsStars) {
  // The restaurant opens at 20 keys. Level 18 brings the count to 19, which leaves it closed, and
  // level 19 brings the twentieth.
  SetInt("Keys", 18);
  SetInt("r1l0", -1);
  Win(18, 1);
  EXPECT_EQ(Int("r1l0"), -1);
  Win(19, 1);
  EXPECT_EQ(Int("r1l0"), 0);
  EXPECT_EQ(Int("latestUnlockedRestaurant"), 1);
  EXPECT_TRUE(Flag("canUnlockNewRes"));
  EXPECT_FALSE(Flag("isAppatizerServed"));

  // Stars already earned there must survive another win on level 19. Opening the restaurant a
  // second time would put them back to 0.
  SetInt("r1l0", 2);
  SetInt("latestUnlockedRestaurant", 6);  // As the level knows it until the map has been seen.
  Win(19, 1);
  EXPECT_EQ(Int("r1l0"), 2);
}

TEST_F(Outcome, DoubleCreditDoublesTheCoinsAndEndsWithTheLevel) {
  SetFlag("isDoubleProfitSelected");
  Win(3, 1);
  EXPECT_EQ(Int("coinsCount"), 10);
  // The doubled 10 coins also count towards the stars, so thresholds of 3, 6 and 7 are passed
  // although one star was asked for.
  EXPECT_EQ(Int("r6l3"), 3);
  EXPECT_EQ(Int("AC_doubleBWin"), 1);
  EXPECT_FALSE(Flag("isDoubleProfitSelected"));
}

TEST_F(Outcome, ThreeStarsCloseTheDoor) {
  // One dish is worth all three stars, and the second customer is due after 6 seconds. The open
  // second drink keeps the first one seated meanwhile.
  OpenLevel(kNuggetsRestaurant, 3,
            {.orders = {"D,D", "D"}, .goal = "dishes", .stars = {1, 1, 1}, .customerDelay = 6});
  CustomerController& customer = Seated();
  Serve(customer, "D");
  // Well past the second customer's 6 seconds, so a single customer present means that the door
  // stayed shut.
  Wait(10s);
  EXPECT_TRUE(Sees("ClosedBoard"));
  EXPECT_EQ(CustomerController::Present().size(), 1u);
  EXPECT_FALSE(MainGameController::gameIsFinished);
  // The level is not over until those already inside have been served.
  Serve(customer);
  Until(kWin);
}

TEST_F(Outcome, TheClockEndsAWonLevelWhileCustomersStillWait) {
  // The second drink is never served, so nothing but the clock can end this level. The first
  // drink's 5 coins have already won it.
  OpenLevel(kNuggetsRestaurant, 3, {.orders = {"D,D"}, .stars = {5, 20, 30}, .seconds = 15});
  Serve(Seated(), "D");
  Until([] { return MainGameController::gameIsFinished.value(); });
  EXPECT_NEAR(Time::SinceSceneLoad(), 15, 0.1f);
  EXPECT_THAT(Sounds(), Contains("time_end_clock_tick").Times(1));
  Until(kWin);
}

TEST_F(Outcome, AnIdlePlayerIsOfferedTimeThenLosesALifeAndTheTakings) {
  OpenLevel(kNuggetsRestaurant, 3, {.orders = {"D,D"}, .seconds = 12});
  Serve(Seated(), "D");
  Until("AddTime-Popup");
  EXPECT_EQ(TextOf("Clock"), "1");
  const int lives = InitScript::lifes;
  Tap("GiveUpBtn");
  Until(kLoss);
  EXPECT_EQ(InitScript::lifes, lives - 1);
  // The drink had brought in money, but a lost level adds none of it to the balance.
  EXPECT_EQ(Int("coinsCount"), 0);
  EXPECT_EQ(Int("r6l3"), 0);
}

TEST_F(Outcome, RunningOutOfCustomersEndsAnEarlyLevelAndBringsAnOfferLater) {
  OpenLevel(kNuggetsRestaurant, 4, {.orders = {"D"}});
  Serve(Seated());
  Until(kLoss, 6s);

  OpenLevel(kNuggetsRestaurant, 5, {.orders = {"D"}, .stars = {20, 30, 40}});
  // The extra customers are replaced by known ones. After the first drink's 5 coins, the three of
  // them must bring the other 15 for the first star.
  GameData::outOfCustomersOrder = {"CD1", "D", "D"};
  Serve(Seated());
  Until("OutOfCustomers");
  Tap("Free!");
  EXPECT_THAT(Seated(0).customerOrder, testing::ElementsAre("CD1"));
  EXPECT_EQ(TextOf("CustomersLeft"), "3");
  for (const int number : {0, 1, 2}) Serve(Seated(number));
  Until(kWin);
}

TEST_F(Outcome, ABrokenRuleLosesALevelWhoseGoalIsMet) {
  for (const std::string rule : {"nlc", "trash"}) {
    OpenLevel(kNuggetsRestaurant, 3, {.orders = {"D,D"}, .stars = {5, 20, 30}, .rules = {rule}});
    Serve(Seated(), "D");
    // Trash is broken by hand through its counter. For nlc it is enough to wait, because the
    // customer leaves without the second drink.
    if (rule == "trash") SetInt("TrashedDishes", 1);
    Until(rule == "trash" ? "Do Not Trash Food" : "No Customer Should Leave");
    Tap("GiveUpBtn");
    Until(kLoss);
  }
}

TEST_F(Outcome, TheNextLevelsDescriptionDoesNotReachBackIntoTheWonOne) {
  OpenLevel(kNuggetsRestaurant, 5, {.orders = {"D,D"}, .stars = {5, 20, 30}, .seconds = 10});
  SetFlag("RateUs");
  SetFlag("isRes5D2TopingServed", false);
  SetInt("TrashedDishes", 1);
  CustomerController& customer = Seated();
  Serve(customer, "D");
  Until(kWin);
  Wait(1s);
  Tap("NextBtn");
  Wait(1s);
  // Sets by hand a target the next level might bring. With one dish already counted as trashed, it
  // would raise the save offer if the won level still watched its rules.
  TargetHandler::trash = 0;
  // The customer left over from the won level has to walk out as well, without that counting as a
  // broken rule.
  Until([&] { return !customer.isOnSeat; });
  EXPECT_FALSE(Sees("SaveMessage"));
  EXPECT_FALSE(Flag("isRes5D2TopingServed")) << "the next level has yet to introduce its topping";
  // The bar still shows the won level's own target of 5, not the one of the level described.
  EXPECT_TRUE(Sees("5/5"));
}

TEST_F(Outcome, TheWinOfALikesOrDishesLevelShowsItsCoinsWithoutTheirCard) {
  const std::map<std::string, std::vector<std::string>> shownTargets{
      {"likes", {"icons/coin", "icons/like on its card", "icons/no-burn on its card", ""}},
      {"dishes", {"icons/coin", "icons/dish on its card", "icons/no-burn on its card", ""}},
      {"coins", {"icons/coin on its card", "icons/no-burn on its card", "", ""}}};
  for (const auto& [goal, expected] : shownTargets) {
    OpenLevel(kNuggetsRestaurant, 3, {.orders = {"D"}, .goal = goal, .stars = {1, 2, 3}, .rules = {"burn"}});
    Serve(Seated());
    Until(kWin);
    std::vector<std::string> shown;
    for (const TargetSlots::Slot* slot : Shown(kWin).Get<WinPopup>()->targets.All()) {
      const std::string icon(slot->icon->picture.name());
      // A hidden card is noted as an empty string whatever icon it holds, so the lists compare the
      // position of the targets as well as their pictures.
      shown.push_back(!slot->card->IsActive()        ? ""
                      : slot->background->IsActive() ? icon + " on its card"
                                                     : icon);
    }
    EXPECT_EQ(shown, expected) << goal;
  }
}

TEST_F(Outcome, ClosingTheUpgradesBringsTheResultBack) {
  Win(3, 1);
  Level().UpgradeKitchenPopup = Scenes::CurrentCanvas().AddChild("Upgrades");
  // Puts the result out of sight below the screen, so that its return to height 0 can be told from
  // never having moved.
  Level().gameWinPopup->At(0, -900).SetActive(false);
  SetInt("UpgradeClicked", 1);
  Level().CrossClicked();
  Wait(1.1s);
  EXPECT_FALSE(Sees("Upgrades"));
  EXPECT_EQ(Shown(kWin).localPosition.y, 0);
}

TEST_F(Outcome, APromptCounterOfZeroMeansNeverAndOneOfMinusOneEveryTime) {
  driver.beforeLaunch = [] {
    for (const char* prompt : {"Vog_RatePopUp", "Vog_AdsPopUp"}) Resources::Register(prompt, [](Object&) {});
  };
  // In the third row both prompts are due and only the one for rating appears. In the fourth the
  // player has already rated, which lets the other one through.
  const struct {
    int rateEvery, removeAdsEvery;
    bool rated, rate, removeAds;
  } plays[] = {{-1, 7, false, true, false},
               {0, 7, false, false, false},
               {-1, -1, false, true, false},
               {5, -1, true, false, true},
               {5, 0, true, false, false}};
  OpenLevel(kNuggetsRestaurant, 0);  // The launch stores the default settings.
  SetString("CanRate", "YES");
  SetInt("HighestUnlockedLevel", 3);
  for (const auto& play : plays) {
    SetInt("GameOverCounter", 5);  // The level's end makes it 6, which neither 5 nor 7 divides.
    SetInt("RateCounter", play.rateEvery);
    SetInt("AdsCounter", play.removeAdsEvery);
    SetFlag("RateUs", play.rated);
    Win(3, 1);
    Wait(3s);
    EXPECT_EQ(Sees("Vog_RatePopUp(copy)"), play.rate) << play.rateEvery;
    EXPECT_EQ(Sees("Vog_AdsPopUp(copy)"), play.removeAds) << play.removeAdsEvery;
  }
}

TEST_F(Outcome, PromptsFollowTheirCounters) {
  // Grants the request at once and counts the launches, so no real review sheet is needed.
  struct Reviews : ReviewService {
    int shown = 0;
    void RequestReviewFlow(std::function<void(bool)> answer) override { answer(true); }
    void LaunchReviewFlow(std::function<void()>) override { ++shown; }
  };
  const auto reviews = std::make_shared<Reviews>();
  driver.beforeLaunch = [&] {
    Service<ReviewService>::Provide(reviews);
    for (const char* prompt : {"Vog_RatePopUp", "Vog_AdsPopUp"}) Resources::Register(prompt, [](Object&) {});
  };
  OpenLevel(kNuggetsRestaurant, 0);  // The launch stores the default settings.
  SetString("CanRate", "YES");
  SetInt("AdsCounter", 7);
  const struct {
    int level;
    bool rate, removeAds;
  } plays[] = {{0, false, false}, {1, true, false}, {2, false, false}, {3, false, true}};
  for (const auto& play : plays) {
    SetInt("HighestUnlockedLevel", play.level);
    Win(play.level, 1);
    Wait(3s);
    EXPECT_EQ(Sees("Vog_RatePopUp(copy)"), play.rate) << play.level;
    EXPECT_EQ(Sees("Vog_AdsPopUp(copy)"), play.removeAds) << play.level;
  }
  // One of the four plays brings up the rating prompt, and the review flow is launched just as
  // often.
  EXPECT_EQ(reviews->shown, 1);
}

}  // namespace
}  // namespace zest
