/*
 * Buys upgrades through the kitchen popup and compares the card, the money and the saved values
 * after each purchase. Most tests write the progress and the money first, open the map and go
 * through the level list to the kitchen, because these screens read what is saved. The helpers
 * read stars and the recommendation straight from the popup's current instance, so it has to be
 * open. The last tests follow the lesson about upgrades and the one about lives.
 */
#include "level/popups/game_over_popup.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map_test.h"
#include "progression/upgrades/kitchen_upgrade_items.h"

namespace zest {
namespace {

constexpr int kNuggets = 6, kFish = 1, kPizza = 3;
constexpr int kFirstPizzaLevel = 100;

class KitchenUpgrades : public MapTest {
 protected:
  /// Opens the kitchen of the restaurant that the player has reached.
  void OpenKitchen(int levelsWon, int coins = 100000, int gems = 10000) {
    SaveProgress(levelsWon);
    SetInt("coinsCount", coins);
    SetInt("diamondsCount", gems);
    OpenMap();
    // Levels count from 0, so the number won is also the index of the next level, and that level
    // decides the restaurant.
    OpenLevelList(PlaceOfLevel(levelsWon).restaurant);
    Tap("KitchenBtn");
    Wait(0.5s);
  }

  void Choose(int item) {
    Tap(fmt::format("Item{}", item));
    Wait(0.3s);
  }

  void Buy(int item) {
    Choose(item);
    Tap("BuyBtn");
  }

  /// "Amount 1 2" for the row of that name.
  static std::string Figures(std::string_view row) {
    std::vector<std::string> texts;
    for (const Label* label : Shown(fmt::format("Details/{}", row)).GetAllBelow<Label>())
      texts.push_back(label->text);
    return fmt::format("{}", fmt::join(texts, " "));
  }

  // Gives nothing if the badge is hidden. Otherwise the badge hangs on the recommended item, whose
  // number is the last character of its name: "Item7" gives 7. This holds for single digits.
  static std::optional<int> Recommended() {
    const Object& badge = *KitchenUpgradeItems::instance->recommendedIcon;
    if (!badge.IsActive()) return std::nullopt;
    return badge.parent()->name().back() - '0';
  }

  // Counts the marks that are switched on. An item that was never upgraded has one.
  static int Stars(int item) {
    const auto& marks = KitchenUpgradeItems::instance->Items[item].marks;
    return static_cast<int>(std::ranges::count_if(marks, [](auto mark) { return mark->IsActive(); }));
  }

  /// From the map to the lesson's last step.
  void FollowLessonToFreeUpgrade() {
    SaveProgress(3);
    SetFlag("isUpgradeTutCompleted", false);
    // Marks the four steps of the lesson as unseen, so that they come up again.
    for (int step = 19; step <= 22; ++step) SetFlag(Key("TutLevelScreen", step), false);
    OpenMap();
    OpenLevelList(kNuggets);
    Tap("Level4");
    // Each step waits for its board and then taps the thing it points at.
    for (const char* subject : {"UpgradeBtn", "Item0", "Details"}) {
      Until("Chalkboard", 2s);
      Wait(0.6s);
      TapOn(Shown(subject));
    }
    Until("Press Free To get your First Upgrade!", 1s);
    Wait(0.6s);
  }
};

TEST_F(KitchenUpgrades, CookwareCostsCoinsAndCooksASecondFaster) {
  OpenKitchen(kFirstPizzaLevel, 5000);
  Choose(kMainCookware);
  EXPECT_EQ(Figures("Amount"), "Amount 1 2");
  EXPECT_EQ(Figures("Seconds"), "Seconds 5 4");
  // Read before buying, because the card moves on to something else afterwards.
  const int price = std::stoi(TextOf("PriceTxt"));
  Tap("BuyBtn");
  // The saved level goes from 1 to 2, and the dish keeps the seconds gained, here 1.
  EXPECT_EQ(Int("r3mainIng3"), 2);
  EXPECT_EQ(Float("r3dish1"), 1);
  EXPECT_EQ(Int("coinsCount"), 5000 - price);
  EXPECT_EQ(Stars(kMainCookware), 2);
  EXPECT_FALSE(CanTap("BuyBtn"));

  Choose(kMainCookware);  // While its card is still closing.
  Wait(1s);
  EXPECT_EQ(Figures("Seconds"), "Seconds 4 3");
  Tap("BuyBtn");
  // The second upgrade is the last, so the card shows "Full" in place of a price.
  Choose(kMainCookware);
  EXPECT_TRUE(Sees("Max Upgraded!"));
  EXPECT_EQ(TextOf("PriceTxt"), "Full");
  EXPECT_FALSE(CanTap("BuyBtn"));
}

TEST_F(KitchenUpgrades, AProductCostsGemsAndItsSecondRiseReplacesTheFirst) {
  OpenKitchen(5, 77, 500);
  Choose(kMainPrice);
  EXPECT_EQ(Figures("Earns"), "Earns 7 11");
  Tap("BuyBtn");
  Choose(kMainPrice);
  EXPECT_EQ(Figures("Earns"), "Earns 11 14");
  Tap("BuyBtn");
  // The saved figure is the whole rise over the base price of 7: first 4, which makes 11, then 7,
  // which makes 14. Adding the two would give 18.
  EXPECT_EQ(Int("r6MainP"), 7);
  // Both rises are paid in gems, and the 77 coins stay untouched.
  EXPECT_EQ(Int("diamondsCount"),
            500 - GameData::GemsRequiredForProductUpgrade1[0] - GameData::GemsRequiredForProductUpgrade2[0]);
  EXPECT_EQ(Int("coinsCount"), 77);
}

TEST_F(KitchenUpgrades, APurchaseRightAfterAnotherPaysItsOwnPrice) {
  OpenKitchen(5, 5000);
  Buy(kMainPlates);
  // Presses the button by a direct call, with no wait after the first purchase. The cookware has
  // to be bought at its own price.
  KitchenUpgradeItems::instance->OnUpgradeBtn();
  EXPECT_EQ(Int("r6mainIng3"), 2);
  EXPECT_EQ(Int("coinsCount"), 5000 - GameData::CoinsRequiredForKitchenUpgrade1[kMainCookware]);
}

TEST_F(KitchenUpgrades, TheCardSaysSoWhenWhatIsLeftWaitsForItsLevel) {
  // Fills up nearly everything, so that the glasses bought below are the last upgrade to be had.
  // The side machine is left, but it opens at a later level.
  for (const char* key : {"r6mainIng1", "r6mainIng3", "r6MainPUL", "r6ApptizerPUL", "r6DrinkPUL"}) {
    SetInt(key, 3);
  }
  SetInt("r6drink", 2);
  OpenKitchen(5);
  Buy(kGlasses);
  Wait(1s);
  EXPECT_TRUE(Sees("Item Upgraded Not Available!"));
  EXPECT_EQ(TextOf("ItemInfo"), "Side Machine");
  EXPECT_FALSE(CanTap("BuyBtn"));

  Tap("ContinueBtn");
  UntilGone("KitchenUpgrades", 1s);
  Tap("KitchenBtn");
  Wait(0.5s);
  EXPECT_TRUE(Sees("Item Upgraded Not Available!"));
}

TEST_F(KitchenUpgrades, TooLittleMoneyBuysNothing) {
  OpenKitchen(5, 1, 0);
  Buy(kGlasses);
  EXPECT_EQ(Int("coinsCount"), 1);
  // Not even the starting level is written when the purchase is refused.
  EXPECT_FALSE(Prefs::Has("r6drink"));
  EXPECT_TRUE(Sees("NotEnoughPopUp(copy)"));
}

TEST_F(KitchenUpgrades, SideOrdersOpenAtTheirLevelButStartersAreNeverLocked) {
  // The pairs stand on both sides of the limits: side orders open with 13 levels won in the first
  // restaurant and with 119 in the one that begins at 100.
  const std::pair<int, bool> cases[] = {{12, false}, {13, true}, {100, false}, {118, false}, {119, true}};
  for (const auto& [levelsWon, unlocked] : cases) {
    SCOPED_TRACE(levelsWon);
    OpenKitchen(levelsWon);
    for (const int item : {kSideMachine, kSidePrice}) {
      Choose(item);
      EXPECT_EQ(CanTap("BuyBtn"), unlocked);
      EXPECT_EQ(Sees("Item is Locked! Upgrade Not Available."), !unlocked);
    }
    Choose(kStarterPrice);
    EXPECT_TRUE(CanTap("BuyBtn"));
    EXPECT_EQ(CanTap("Item1"), levelsWon >= kFirstPizzaLevel);
  }
}

TEST_F(KitchenUpgrades, RecommendationsLeadToAFullKitchenWhichCountsOnce) {
  OpenKitchen(44);
  std::string bought;
  // The limit ends the loop if a recommendation never goes away. A full kitchen takes 20
  // purchases.
  while (Recommended() && bought.size() < 30) {
    bought += std::to_string(Recommended().value());
    // The kitchen may not count as full before the last purchase.
    EXPECT_FALSE(Flag("FullKitUpR1"));
    Buy(Recommended().value());
  }
  // One digit for each purchase. Eight items are raised once in the order 0 2 6 1 3 7 4 8, then
  // again in the same order, and 5 and 9 take turns at the end: ten items, twice each.
  EXPECT_EQ(bought, "02613748026137485959");
  EXPECT_TRUE(Flag("FullKitUpR1"));
  EXPECT_EQ(Int("C_KFullyUpgrade1"), 1);
  EXPECT_EQ(Float("r1item3"), 2);

  Tap("BackBtn");
  UntilGone("KitchenUpgrades", 1.2s);
  Tap("KitchenBtn");
  // Opening the full kitchen again must not count it a second time.
  EXPECT_EQ(Int("AC_kitchenUp"), 1);
}

TEST_F(KitchenUpgrades, EachRestaurantShowsItsOwnPicturesAndLevels) {
  // One restaurant gets three stars and the others keep one, so a kitchen that showed another's
  // levels would be noticed.
  SetInt("r1mainIng1", 3);
  OpenKitchen(kLevelCount - 1);
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    Tap("ContinueBtn");
    UntilGone("KitchenUpgrades", 1s);
    // Chooses the restaurant directly, which saves going back to the map for each one.
    ResSceneControler::resID = restaurant;
    Tap("KitchenBtn");
    Wait(0.5s);  // A missing picture is a fault.
    EXPECT_EQ(Stars(kMainPlates), restaurant == kFish ? 3 : 1) << restaurant;
  }
}

TEST_F(KitchenUpgrades, TheLessonEndsWithTheFreeUpgrade) {
  FollowLessonToFreeUpgrade();
  EXPECT_FALSE(Sees("KitchenBtn")) << "the first upgrade is the lesson's";
  EXPECT_EQ(TextOf("PriceTxt"), "Free");
  TapOn(Shown("BuyBtn"));
  EXPECT_EQ(Int("r6mainIng1"), 2);
  // The player began without coins, so the upgrade really cost nothing.
  EXPECT_EQ(Int("coinsCount"), 0);
  EXPECT_TRUE(Flag("isUpgradeTutCompleted"));
  Tap("ContinueBtn");
  UntilGone("KitchenUpgrades", 1s);
  EXPECT_TRUE(CanTap("KitchenBtn"));
  // The level that started the lesson no longer does so.
  Tap("Level4");
  Wait(1.5s);
  EXPECT_FALSE(Sees("Chalkboard"));
}

TEST_F(KitchenUpgrades, TheLessonSurvivesWavingTheChefAway) {
  FollowLessonToFreeUpgrade();
  // Sends the message away without doing what it asks. Tapping the item again has to bring the
  // lesson back.
  Tap("MessageBox/Chef");
  Tap("Item0");
  Until("Chalkboard", 1s);
  Wait(0.6s);
  Tap("MessageBox/Chef");
  Tap("BuyBtn");
  EXPECT_TRUE(Flag("isUpgradeTutCompleted"));
}

TEST_F(KitchenUpgrades, AfterTheFirstLossLivesAreExplainedOnceTheKitchenIsLeft) {
  SaveProgress(kFirstPizzaLevel);
  SetFlag("TutLevelScreen13", false);
  SetFlag("canShowLifeTutorial");
  // Makes the map open the kitchen by itself, as after a lost level.
  GameOverPopup::OpenKitchenUpgrade = true;
  OpenMap();
  Wait(0.5s);
  EXPECT_EQ(TextOf("KitchenUpgrades/Window/ribbon"), String(SharedPreferences::restaurantName[kPizza]));
  // The lesson about lives is due but has to wait until the kitchen is closed.
  EXPECT_FALSE(Sees("Chalkboard"));
  Tap("ContinueBtn");
  Until("Chalkboard", 1.5s);
  EXPECT_TRUE(Shows("You will Lose a Life"));
  EXPECT_FALSE(Flag("canShowLifeTutorial"));
}

}  // namespace
}  // namespace zest
