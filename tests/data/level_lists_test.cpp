// The rules of assets/levels/README.md that need no play. scripts/balance checks the others.
#include <set>

#include "data/data_auto_generation.h"
#include "data/formats/target_line.h"
#include "data/lists/plist_data_binary.h"
#include "data/menu_rules.h"
#include "data/restaurants.h"
#include "progression/keys/level_keys.h"
#include "support/kitchen.h"

namespace zest {
namespace {

using testing::ElementsAre;

/// The parameter says whether the lines are those for replays.
class LevelLists : public Kitchen, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Launch();
    Until([] { return PlistDataBinary::isDataSet.value(); });
    // Appending the restaurants in unlock order makes the index in lines the global level number,
    // on which the tests rely.
    for (const int restaurant : GameData::restaurantUnlockOrder) {
      const PlistRawBinaryVar& record = PlistDataBinary::RecordOf(restaurant);
      for (const std::string& line : GetParam() ? record.plistTargets2 : record.plistTargets)
        lines.push_back(ParseTargetLine(line).value());
    }
    ASSERT_EQ(lines.size(), kLevelCount);
  }

  // Returns the number of lines when no level has the target, which is past every valid level.
  int FirstLevelWith(std::string_view target) const {
    const auto hasIt = [&](const TargetLine& line) { return std::ranges::count(line.targets, target) > 0; };
    return static_cast<int>(std::ranges::find_if(lines, hasIt) - lines.begin());
  }

  std::vector<TargetLine> lines;  ///< By global level.
};

TEST_P(LevelLists, BringEachTargetWhereTheTutorialsExplainIt) {
  EXPECT_EQ(FirstLevelWith("likes"), 10);
  EXPECT_EQ(FirstLevelWith("burn"), 14);
  EXPECT_EQ(FirstLevelWith("nlc"), 24);
  EXPECT_EQ(FirstLevelWith("trash"), 33);

  // These levels already show a message, so the dishes target must first appear on another one,
  // and still within the first restaurant.
  constexpr std::array kLevelsWithAMessage{0, 1, 2, 3, 6, 9, 10, 11, 13, 14, 15, 19};
  EXPECT_LT(FirstLevelWith("dishes"), FirstLevelAt(1));
  EXPECT_THAT(kLevelsWithAMessage, testing::Not(testing::Contains(FirstLevelWith("dishes"))));
  // The first kitchen upgrade of the opening restaurant has to be free.
  EXPECT_THAT(PlistDataBinary::RecordOf(kNuggetsRestaurant).kitchenUpgradePrices[0],
              testing::StartsWith("0,"));
}

TEST_P(LevelLists, HaveEveryModeAndKeyInEachRestaurantAndAnEasyLevelForEachNewItem) {
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    std::set<std::string> modes;
    std::set<int> starsForKeys;
    for (int level = 0; level < LevelCountOf(restaurant); ++level) {
      SCOPED_TRACE(fmt::format("restaurant {}, level {}", restaurant, level));
      const TargetLine& line = lines[GlobalLevel(restaurant, level)];
      // Parts missing from a line would keep the value of the level played before, so each line
      // must state all of them.
      ASSERT_TRUE(line.coins && line.extraSeconds && line.mode && line.starsForKey);
      modes.insert(line.mode.value());
      starsForKeys.insert(line.starsForKey.value());
      // The remaining checks concern only a restaurant's first level and those that bring a new
      // item: coins alone, easy mode, and a key for one star.
      if (level > 0 && !NewItemAt(restaurant, level)) continue;
      EXPECT_THAT(line.targets, ElementsAre("coins"));
      EXPECT_EQ(line.mode, "e");
      EXPECT_EQ(line.starsForKey, 1);
    }
    // A set is sorted, hence e, h, m and not the order of difficulty.
    EXPECT_THAT(modes, ElementsAre("e", "h", "m"));
    EXPECT_THAT(starsForKeys, ElementsAre(1, 2, 3));
  }
}

// Upgrades only shorten the clock, so a bare kitchen has the longest.
TEST_P(LevelLists, LastAboutFortySecondsAtFirstAndAtMostAboutThreeMinutes) {
  for (int global = 0; global < kLevelCount; ++global) {
    const LevelPlace place = PlaceOfLevel(global);
    // The saved state decides which list InitTarget reads, so it has to match the parameter: 1
    // selects the replay line.
    SetInt(LevelStateKey(place.restaurant, place.level), GetParam() ? 1 : kLevelOpen);
    GameData::InitTarget(place.restaurant, place.level);
    DataAutoGeneration::instance->resNumber = place.restaurant;
    DataAutoGeneration::instance->Generate(place.level);
    EXPECT_GE(GameData::time, 30) << global;
    // The very first level has a tighter limit of 55 seconds, and the others may take up to 200.
    EXPECT_LE(GameData::time, global == 0 ? 55 : 200) << global;
  }
}

// Runs every test twice, with false for the first-play lines and true for the replay lines.
INSTANTIATE_TEST_SUITE_P(FirstPlayAndReplay, LevelLists, testing::Bool());

}  // namespace
}  // namespace zest
