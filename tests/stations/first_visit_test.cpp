// The automatic player meets every restaurant for the first time, on each level that brings something new.
#include <set>

#include "driver/player/auto_player.h"
#include "level/tutorial/level_tutorial.h"
#include "stations/station_test.h"

namespace zest {
namespace {

// Codes are collected from the levels as they are won with their lessons on, then served once more
// in a single level without lessons. A code that the kitchen cannot make fails there.
class FirstVisit : public StationTest {
 protected:
  /// Gives the codes that those levels' customers order.
  std::set<std::string> WinTheLevels() {
    withTutorials = true;
    std::set<int> levels{0, 2, 6, 11, 15, 19};
    if (HasOneDish()) levels.insert({9, 13});
    std::set<std::string> codes;
    // A set runs in ascending order, so the inserted 9 and 13 are also played in their turn and
    // each lesson builds on the earlier ones.
    for (const int level : levels) {
      OpenLevel(restaurant(), level);
      for (const std::string& order : GameData::customersOrder.value()) {
        for (const std::string& code : Split(order, ',')) codes.insert(code);
      }
      EXPECT_TRUE(AutoPlayer(driver).PlayLevel().won) << "level " << level;
      EXPECT_FALSE(LevelTutorial::isTutorialActive) << "level " << level;
    }
    EXPECT_TRUE(Flag(LevelTutorial::CompletedKey(restaurant())));
    return codes;
  }

  void ServeEach(const std::set<std::string>& codes) {
    EXPECT_EQ(codes.size(), HasOneDish() ? 6u : 8u) << "the whole menu";
    const int count = static_cast<int>(codes.size());
    withTutorials = false;
    // Each code becomes an order of its own. With 8 codes the star thresholds are 8, 9 and 10, so
    // the first star takes the whole menu.
    OpenLevel(restaurant(), kWholeMenuLevel,
              {.orders = {codes.begin(), codes.end()},
               .goal = "dishes",
               .stars = {count, count + 1, count + 2},
               .customerDelay = 8});
    EXPECT_TRUE(AutoPlayer(driver).PlayLevel().won);
    EXPECT_EQ(Int("SoldDishes"), count);
  }
};

TEST_P(FirstVisit, InTheBareKitchen) { ServeEach(WinTheLevels()); }

// The upgrades come before the first level, so the lessons too must work in a full kitchen.
TEST_P(FirstVisit, InTheBestKitchen) {
  UpgradeEverything();
  CookAtTopSpeed();
  ServeEach(WinTheLevels());
}

INSTANTIATE_TEST_SUITE_P(Restaurant, FirstVisit, testing::ValuesIn(StationTest::Restaurants(true)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zest
