#include "platform/system/folders.h"

#include "support/game_test.h"

namespace zest {
namespace {

using testing::HasSubstr;

class SecondCopy : public GameTest {};

TEST_F(SecondCopy, IsToldTheGameIsAlreadyRunningAndLeavesTheSavedGameToTheFirst) {
  Launch();
  Until("GameStartLayer");
  SetInt("Coins", 120);

  EXPECT_THROW(Driver({.dataFolder = DataFolder()}), std::runtime_error);
  // The second copy's host has no one to show it to, so its log holds what the player is told.
  const std::string log = ContentsOf(DataFolder() / "zestwick.log");
  EXPECT_THAT(log,
              HasSubstr("The player is told \"Zestwick is already running\": Zestwick is already open with "
                        "your saved game, in\n" +
                        DataFolder().string() + "\n"));
  EXPECT_THAT(log, HasSubstr("so this one closes now"));

  EXPECT_TRUE(driver.device().told.empty());
  Tap("Play");
  Until("6-Nuggets-Restaurant");
  Restart();
  EXPECT_EQ(Int("Coins"), 120);
  EXPECT_EQ(Prefs::GetInt("r6l0", -1), 0);
}

}  // namespace
}  // namespace zest
