/*
 * Runs the level generator on chosen target lines and checks the orders, prices, star scores and
 * time that come out. A test sets saved values and perhaps a line, calls Generate, and reads the
 * results from GameData. That state is static, so values from one call can show through in the
 * next, and some checks rely on it. The dealt orders can differ between calls, so expectations are
 * computed from the orders themselves or tested over many deals.
 */
#include <set>

#include "data/data_auto_generation.h"
#include "data/lists/plist_data_binary.h"
#include "data/restaurants.h"
#include "data/text.h"
#include "scenes/kept_objects.h"
#include "support/game_test.h"

namespace zest {
namespace {

using testing::ElementsAre;

// Restaurant numbers, as they also appear in saved keys: r1l3 is level 3 of restaurant 1.
constexpr int kNuggets = 6;
constexpr int kFish = 1;

class LevelData : public GameTest {
 protected:
  void SetUp() override {
    Launch([](Scene& scene) { AddKeptObjects(scene.root); });
    // The level records arrive some time after launch, and the tests edit and read them directly.
    Until([] { return PlistDataBinary::isDataSet.value(); });
  }

  // InitTarget has to come first, because it loads the target line from which the orders are then
  // dealt.
  static void Generate(int restaurant, int level) {
    GameData::InitTarget(restaurant, level);
    DataAutoGeneration::instance->SelectRestaurant(restaurant);
    DataAutoGeneration::instance->Generate(level);
  }

  // Replaces the line for a first play, so it has no effect on a level saved as won, which reads
  // plistTargets2 instead.
  static void Generate(int restaurant, int level, const std::string& line) {
    PlistDataBinary::instance->pldvar[restaurant].plistTargets.at(level) = line;
    Generate(restaurant, level);
  }

  // An order is itself a list of items separated by commas. Joining all orders and splitting again
  // gives one flat list of items, in serving order.
  static std::vector<std::string> Items() {
    return Split(fmt::to_string(fmt::join(GameData::customersOrder, ",")), ',');
  }

  // Counts by first letter, so toppings do not matter: M, MD1 and MD1D2 are all of kind M.
  static int CountOf(char kind) {
    return static_cast<int>(
        std::ranges::count(Items(), kind, [](const std::string& item) { return item[0]; }));
  }

  /// Of the fish restaurant's orders, with a tip of 2 on each item.
  static int Worth() { return 10 * (CountOf('M') + CountOf('A')) + 6 * CountOf('D') + 8 * CountOf('S'); }
};

TEST_F(LevelData, AWonLevelTakesItsReplayLineAndAMissingPartKeepsItsValue) {
  PlistRawBinaryVar& record = PlistDataBinary::instance->pldvar[kFish];
  record.plistTargets[3] = "T=250+T=likes+ET=20+M=m+K=2";
  record.plistTargets2[3] = "T=300+K=3";
  // At -1 the level counts as not won and uses the first line, and at 1 it uses the replay line.
  SetInt("r1l3", -1);
  GameData::InitTarget(kFish, 3);
  EXPECT_THAT(GameData::TargetType.value(), ElementsAre("coins", "likes"));

  SetInt("r1l3", 1);
  GameData::InitTarget(kFish, 3);
  EXPECT_THAT(GameData::TargetType.value(), ElementsAre("coins"));
  EXPECT_EQ(GameData::coins, 300);
  EXPECT_EQ(GameData::RequiredStarsForMedal, 3);
  // The replay line has no ET part, so the 20 seconds loaded by the first InitTarget remain.
  EXPECT_EQ(GameData::timeExtend, 20);
}

TEST_F(LevelData, UpgradesChangePricesAndCookingTimes) {
  SetInt("r1DrinkP", 3);
  SetFloat("r1dish4", 2);
  Generate(kFish, 0);
  // A drink costs 4 without upgrades, as the 6 with a tip of 2 in Worth shows, and the saved rise
  // of 3 makes it 7.
  EXPECT_EQ(GameData::DrinkProductPrice, 7);
  EXPECT_EQ(GameData::SidePreprTime, 4);

  PlistDataBinary::instance->pldvar[kFish].kitchenUpgradePrices[5] = "120,300";
  GameData::InitCoinsForKitchenUpgrade(kFish);
  EXPECT_EQ(GameData::CoinsRequiredForKitchenUpgrade1[5], 120);
  EXPECT_EQ(GameData::CoinsRequiredForKitchenUpgrade2[5], 300);
}

TEST_F(LevelData, CustomersOrderAllThatIsOnTheMenuAndNothingElse) {
  const std::tuple<int, int, std::set<std::string>> menus[] = {
      {kNuggets, 1, {"CD1", "D"}},
      {kNuggets, 8, {"CD1", "CD1D2", "CD3", "D"}},
      {kNuggets, 19, {"CD1", "CD1D2", "CD3", "CD3D4", "D", "S"}},
      {kFish, 5, {"M", "A", "D"}},
      {kFish, 14, {"M", "MD1", "A", "AD1", "D"}},
      {kFish, 19, {"M", "MD1", "MD2", "MD1D2", "A", "AD1", "D", "S"}},
  };
  for (const auto& [restaurant, level, menu] : menus) {
    // The high coin target brings enough customers for every item on the menu to turn up, so the
    // two sets can be compared exactly.
    Generate(restaurant, level, "T=5000");
    const auto items = Items();
    EXPECT_EQ(std::set(items.begin(), items.end()), menu) << restaurant << "/" << level;
  }
}

TEST_F(LevelData, WhatATutorialPointsAtComesFirstUntilItHasBeenServed) {
  const std::tuple<int, int, const char*, const char*> introductions[] = {
      {kNuggets, 0, "isResTutorialCompleted6", "CD1,D,"}, {kNuggets, 9, "isRes5D4TopingServed", "CD3D4,"},
      {kFish, 0, "isResTutorialCompleted1", "M,"},        {kFish, 15, "isMD2TopingServed", "MD2,"},
      {kFish, 19, "isFirstSideOrderServed", "S,"},
  };
  // Once an item has been served it may still come first by chance, but not in all 20 deals.
  // Before that it must open every one.
  constexpr int kDeals = 20;
  for (const auto& [restaurant, level, flag, opening] : introductions) {
    for (const bool served : {false, true}) {
      SetFlag(flag, served);
      int times = 0;
      for (int deal = 0; deal < kDeals; ++deal) {
        Generate(restaurant, level, "T=100");
        // The comma at the end of the opening keeps M from also matching MD1.
        times += fmt::to_string(fmt::join(Items(), ",")).starts_with(opening);
      }
      EXPECT_EQ(times == kDeals, !served) << flag;
    }
  }
}

TEST_F(LevelData, StarsTimeAndOrderSizesFollowTheMode) {
  const std::tuple<const char*, std::array<int, 3>, std::size_t> modes[] = {
      {"e", {75, 83, 91}, 2}, {"m", {85, 90, 95}, 2}, {"h", {90, 93, 96}, 3}};
  for (const auto& [mode, percents, largestOrder] : modes) {
    Generate(kFish, 20, fmt::format("T=900+ET=7+M={}", mode));
    EXPECT_NEAR(Worth(), 900, 30);
    for (int star = 0; star < 3; ++star)
      EXPECT_EQ(GameData::StarsScore[star], percents[star] * Worth() / 100);

    std::set<std::size_t> sizes;
    for (const std::string& order : GameData::customersOrder) sizes.insert(Split(order, ',').size());
    EXPECT_EQ(*sizes.rbegin(), largestOrder);
    EXPECT_TRUE(sizes.contains(largestOrder - 1));

    // An item counts 5 seconds and a side one more. Cooking and arrivals are divided by four
    // before the extra seconds are added: 510 and 90 give 600 / 4 + 7 = 157.
    const float cooking = 5.0f * Items().size() + CountOf('S');
    const float arrivals = DataAutoGeneration::instance->customerDelay * GameData::customerCount;
    EXPECT_EQ(GameData::time, std::ceil((cooking + arrivals) / 4 + 7));
    // Sides may make up at most 18 percent of the items.
    EXPECT_LE(CountOf('S') * 100, 18 * std::ssize(Items()));
    EXPECT_EQ(GameData::outOfCustomersOrder.size(), 3U);
  }
}

TEST_F(LevelData, StarsCountLikesOrDishesWhenTheLineNamesThem) {
  Generate(kFish, 20, "T=300+T=likes+T=burn+M=e");
  EXPECT_EQ(GameData::MainTarget.value(), "likes");
  EXPECT_EQ(GameData::SecondaryTarget.value(), "burn");
  // With likes as the main target, the stars count customers instead of coins: 75 percent of 20
  // customers would be 15.
  EXPECT_EQ(GameData::likes, 75 * GameData::customerCount / 100);
  EXPECT_EQ(GameData::StarsScore[0], GameData::likes.value());

  Generate(kFish, 20, "T=300+T=dishes");
  EXPECT_EQ(GameData::likes, 0);
  // 91 is the third share of mode e, which the call before set and this line leaves out. The count
  // of likes, in contrast, is cleared.
  EXPECT_EQ(GameData::StarsScore[2], 91 * std::ssize(Items()) / 100);
}

TEST_F(LevelData, EvenTheSmallestLevelAndADamagedSaveHaveACustomer) {
  // The rises include one that makes prices negative and one so large that adding to it could
  // overflow. Together with the -99 extra seconds they push every total towards zero or below,
  // where at least 1 must remain.
  for (const int rise : {0, 50, -100, INT32_MAX}) {
    for (const char* key : {"r1MainP", "r1ApptizerP", "r1DrinkP", "r1SideP"}) SetInt(key, rise);
    for (int coins = 1; coins < 40; ++coins) {
      Generate(kFish, 20, fmt::format("T={}+ET=-99", coins));
      ASSERT_GE(GameData::customerCount, 1);
      ASSERT_GE(GameData::coins, 1);
      ASSERT_GE(GameData::time, 1);
    }
  }
}

TEST_F(LevelData, BuiltInLevelsIntroduceTargetsWhereTheTutorialsExpectThem) {
  std::map<std::string, int> firstLevelWith;
  for (int global = 0; global < kLevelCount; ++global) {
    const LevelPlace place = PlaceOfLevel(global);
    ASSERT_EQ(GlobalLevel(place.restaurant, place.level), global);
    GameData::InitTarget(place.restaurant, place.level);
    // Levels are visited in ascending order and try_emplace keeps an existing entry, so the first
    // level with each target is recorded. A target that never occurs would read as 0 below and
    // fail.
    for (const std::string& target : GameData::TargetType) firstLevelWith.try_emplace(target, global);
  }
  EXPECT_EQ(firstLevelWith["likes"], 10);
  EXPECT_EQ(firstLevelWith["burn"], 14);
  EXPECT_EQ(firstLevelWith["nlc"], 24);
  EXPECT_EQ(firstLevelWith["trash"], 33);
  EXPECT_THAT(firstLevelWith["dishes"], testing::AnyOf(1, 3, 4, 5, 7, 8, 12));

  GameData::InitCoinsForKitchenUpgrade(kNuggets);
  EXPECT_EQ(GameData::CoinsRequiredForKitchenUpgrade1[0], 0);
}

}  // namespace
}  // namespace zest
