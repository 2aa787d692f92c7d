// The automatic player meets every restaurant for the first time, on each level that brings something new.
#include "driver/player/auto_player.h"

#include "data/shared_preferences.h"
#include "level/tutorial/level_tutorial.h"
#include "support/kitchen.h"

namespace zest {
namespace {

class FirstVisit : public Kitchen, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(FirstVisit, ThePlayerFollowsTheTutorialAndWins) {
  const auto [restaurant, index] = GetParam();
  const int level = (restaurant == kNuggetsRestaurant ? std::array{0, 2, 6, 9, 13, 19}
                                                      : std::array{0, 2, 6, 11, 15, 19})[index];
  withTutorials = true;
  OpenLevel(restaurant, level);
  EXPECT_TRUE(AutoPlayer(driver).PlayLevel().won) << "level " << level;
  EXPECT_FALSE(LevelTutorial::isTutorialActive);
  EXPECT_EQ(Flag(LevelTutorial::CompletedKey(restaurant)), level == 0);
}

INSTANTIATE_TEST_SUITE_P(RestaurantAndLesson, FirstVisit,
                         testing::Combine(testing::Range(0, 9), testing::Range(0, 6)));

}  // namespace
}  // namespace zest
