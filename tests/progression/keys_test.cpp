/*
 * Checks what happens to the keys that won levels can leave behind: how the missing ones are
 * counted, found and bought, and how the last of them opens the next restaurant. The tests write
 * progress to the saved values first and then open the map, which builds its bars and popups from
 * them. Levels are counted from 0 throughout, while the plates on screen start at 1.
 */
#include "progression/keys/medil_manger.h"
#include "progression/map_test.h"

namespace zest {
namespace {

class Keys : public MapTest {
 protected:
  /// Every level of the restaurant at that position is won, but the next restaurant is not open.
  static void SaveRestaurantWonWithout(int position, std::initializer_list<int> missed) {
    // Takes the number of levels up to the end of that restaurant, 20 for position 0, as the
    // progress.
    SaveProgress(GameData::LevelsNumByRes.at(position));
    SetInt("latestUnlockedRestaurant", GameData::restaurantUnlockOrder.at(position));
    // Locks the first level of the second restaurant again, as it must be while keys are missing.
    if (position == 0) SetInt("r1l0", kLevelLocked);
    for (const int level : missed) MissKeyOf(level);
  }

  void OpenKeysPopup() {
    Tap("MedalBar");
    Wait(0.5s);
  }
};

TEST_F(Keys, ALockedRestaurantSaysHowManyAreStillToWin) {
  // 12 of the first 20 levels are won, which leaves 8.
  SaveProgress(12);
  OpenMap();
  Tap("Content/1");
  Until("Keys Info", 1s);
  EXPECT_TRUE(Shows("Collect 8 remaining key to clear this Restaurant."));
  EXPECT_TRUE(Sees("Lock"));
  EXPECT_FALSE(Sees("BuyKeysBtn"));
  Wait(0.5s);
  Tap("Ok");
  UntilGone("KeysPopup", 1s);
  EXPECT_FALSE(Sees("LevelList"));
}

TEST_F(Keys, FindOpensTheListAtTheMissedLevel) {
  SaveRestaurantWonWithout(0, {1, 9});
  OpenMap();
  OpenKeysPopup();
  EXPECT_TRUE(Shows("You haven't got keys in 2 levels."));
  Tap("Find");
  Until("LevelList", 1s);
  Wait(0.8s);
  // Level 1 is the first one missed, and its plate is number 2.
  EXPECT_TRUE(CanTap("Level2"));
}

TEST_F(Keys, TheLastOnesBoughtOpenTheNextRestaurant) {
  SaveRestaurantWonWithout(0, {3, 9});
  SetFlag("isAppatizerServed");
  OpenMap();
  SetInt("diamondsCount", 25);
  OpenKeysPopup();
  // Closing and opening again first shows that the purchase works from a popup that is not the
  // first.
  Tap("KeysPopup/Window/CloseBtn");
  UntilGone("KeysPopup", 1s);
  OpenKeysPopup();
  Tap("BuyKeysBtn");
  // Two keys at 10 gems each: 25 becomes 5.
  EXPECT_EQ(Int("diamondsCount"), 5);
  // All 20 keys are held, the bought level has its three stars, and the first level of the next
  // restaurant is open (0) instead of locked.
  EXPECT_THAT((std::vector{Int("Keys"), Int("r6l3"), Int("r1l0"), Int("HighestUnlockedLevel")}),
              testing::ElementsAre(20, 3, 0, 20));
  EXPECT_FALSE(Flag("isAppatizerServed"));
  EXPECT_TRUE(Sees("New Restaurant!"));

  // The news must survive a restart between the purchase and the button that leads on.
  Restart();
  OpenMap();
  Wait(0.5s);
  Tap("Lets Play");
  Until([] { return Sees("Urban Cuisine") && CanTap("Content/1") && TextOf("KeyIndicator") == "0/25"; }, 10s);
  EXPECT_EQ(Scenes::CurrentName(), kMapScene);
  EXPECT_FALSE(Sees("KeysPopup"));
}

TEST_F(Keys, AreNotSoldOnCredit) {
  SaveRestaurantWonWithout(0, {3});
  OpenMap();
  // One gem short of the price of a single key.
  SetInt("diamondsCount", 9);
  OpenKeysPopup();
  Tap("BuyKeysBtn");
  EXPECT_EQ(Int("diamondsCount"), 9);
  EXPECT_EQ(Int("Keys"), 19);
  EXPECT_FALSE(HoldsKeyOf(3));
}

TEST_F(Keys, BoughtInTheLastRestaurantOnlyFillTheCounters) {
  // Level 160 is the sixth of the last restaurant: its 30 levels begin at 185 - 30 = 155, hence
  // r5l5.
  SaveRestaurantWonWithout(6, {160});
  OpenMap();
  SetInt("diamondsCount", 10);
  OpenKeysPopup();
  Tap("BuyKeysBtn");
  UntilGone("KeysPopup", 1s);
  EXPECT_TRUE(HoldsKeyOf(160));
  EXPECT_EQ(Int("r5l5"), 3);
  EXPECT_EQ(TextOf("MedalBar"), "185/185");
  EXPECT_EQ(TextOf("KeyIndicator"), "30/30");
  // There is no restaurant left to open, and buying a key does not end the game either.
  EXPECT_FALSE(Flag("HasGameEnded") || Flag("canUnlockNewRes"));
}

TEST_F(Keys, TellANewLevelFromAReplayEvenBeforeTheMapHasBeenSeen) {
  SaveProgress(10);
  MissKeyOf(3);
  // Gives the pair "new level, replay for a missing key". A level won with its key is neither.
  const auto flagsFor = [](int level) {
    MedilManger::checkIfCurrentLevelIsPlayedAndNoMedil(level);
    return std::pair<bool, bool>(MedilManger::Is_newLevel, MedilManger::RePlayMedelLevel);
  };
  EXPECT_EQ(flagsFor(3), std::pair(false, true));
  EXPECT_EQ(flagsFor(4), std::pair(false, false));
  EXPECT_EQ(flagsFor(10), std::pair(true, false));
  OpenMap();
  EXPECT_EQ(String("1stTimePlay"), "false");
}

}  // namespace
}  // namespace zest
