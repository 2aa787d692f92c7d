/*
 * Spoils a saved game, starts the game on it and checks what the values have become. The first
 * test damages level progress and looks at the map and the level list as well as the stored
 * numbers; the second damages unrelated numbers and checks each against its own range.
 */
#include <climits>

#include "progression/map_test.h"

namespace zest {
namespace {

class SpoiltSavedGame : public MapTest {};

TEST_F(SpoiltSavedGame, ProgressIsWorkedOutFromWhatIsLeftOfIt) {
  SaveProgress(23);
  for (const char* key : {"Keys", "HighestUnlockedLevel", "r6l4", "r1l3", "r1l4"}) SetInt(key, INT_MAX);
  for (const char* key : {"RestLevelsInitiallyLocked", "DirectedGamePlay", "Level1Win", "isKeyCollected7"})
    SetFloat(key, 2);
  SetInt("latestUnlockedRestaurant", 7);
  OpenMap();
  OpenLevelList(1);

  EXPECT_TRUE(Shows("3/25"));
  EXPECT_TRUE(HoldsKeyOf(7));
  EXPECT_TRUE(Flag("DirectedGamePlay") && Flag("Level1Win"));
  // r6l3 was not overwritten above, so its row checks a level beside a damaged one.
  const std::pair<const char*, int> sound[] = {
      {"Keys", 23}, {"HighestUnlockedLevel", 23}, {"latestUnlockedRestaurant", 1}, {"r6l3", 2},
      {"r6l4", 3},  {"r1l3", kLevelOpen},         {"r1l4", kLevelLocked}};
  for (const auto& [key, value] : sound) EXPECT_EQ(Int(key), value) << key;
  EXPECT_TRUE(Logged("Repaired Keys: \"2147483647\" is now 23"));
}

TEST_F(SpoiltSavedGame, NumbersComeBackIntoRangeAndSoundOnesAreLeftAlone) {
  using namespace SharedPreferences;
  const struct {
    // The 0 of MusicLevel stays, since silence is a valid setting, while the 0 of r6mainIng1 is
    // raised to 1.
    std::string_view key;
    int saved, sound;
  } cases[] = {{coinsCount, -5, 0},
               {diamondsCount, 4321, 4321},
               {"CandyCount", INT_MIN, 0},
               {"Lifes", -2, 0},
               {GameOverCounter, INT_MAX, 999'999'999},
               {"r6mainIng1", 0, 1},
               {"r1drink", 9, 3},
               {SoundLevel, -1, 100},
               {MusicLevel, 0, 0}};
  for (const auto& each : cases) SetInt(each.key, each.saved);
  SetFloat(CookingTimeUpgrade[6][0], 50);
  // The repair happens at launch, so an empty scene is enough.
  Launch([](Scene&) {});

  for (const auto& each : cases) EXPECT_EQ(Int(each.key), each.sound) << each.key;
  EXPECT_EQ(Float(CookingTimeUpgrade[6][0]), 2);
  EXPECT_FALSE(Prefs::Has(MoreTimeAmount)) << "a missing stock reads as one free use";
}

}  // namespace
}  // namespace zest
