/*
 * Plays the map with few or no lives and follows what the popups offer: waiting, paying gems,
 * watching a video or buying in the shop. The tests go through the fixture's OpenMapWith, which
 * saves the lives before the map opens, and then usually ChooseALevel, which brings up the refusal
 * when no life is left. Results are read from the saved counters as well as from the screen.
 */
#include "progression/lives/life_time_shop.h"
#include "progression/map_test.h"

namespace zest {
namespace {

class LifePopups : public MapTest {
 protected:
  void OpenMapWith(int lives, int gems) {
    SaveProgress(2);
    SetInt("Lauched", 1);
    SetInt("Lifes", lives);
    // 1800 seconds is the half hour one life takes, so the 31 minutes skipped below bring back
    // exactly one.
    SetFloat("RestLifeTimer", 1800);
    OpenMap();
    SetInt("diamondsCount", gems);
  }
  void ChooseALevel() {
    OpenLevelList(6);
    TapAndWait("Level3");
  }
  void TapAndWait(std::string_view name) {
    Tap(name);
    Wait(1.2s);
  }
  static int FullHearts() {
    const auto& shop = *Shown("LifeTimeShop(copy)").Get<LifeTimeShop>();
    return static_cast<int>(std::ranges::count_if(
        shop.Heart, [&shop](Ref<Image> heart) { return heart->picture == shop.HeartOn; }));
  }
};

TEST_F(LifePopups, WithNoLifeALevelIsRefusedUntilOneHasComeBackAcrossARestart) {
  OpenMapWith(0, 0);
  ChooseALevel();
  EXPECT_TRUE(Sees("NoLifePopup(copy)"));
  EXPECT_FALSE(Sees("LevelDescription"));

  Quit();
  Skip(31min);
  Launch();
  Until("GameStartLayer");
  OpenMap();
  Wait(2s);
  EXPECT_EQ(Int("Lifes"), 1);
  ChooseALevel();
  EXPECT_TRUE(Sees("LevelDescription"));
}

TEST_F(LifePopups, FiveGemsFillTheLivesOnceAndFourDoNot) {
  OpenMapWith(0, 4);
  ChooseALevel();
  TapAndWait("BuyWithGemsBtn");
  EXPECT_TRUE(Sees("NotEnoughPopUp(copy)"));
  EXPECT_EQ(Int("diamondsCount"), 4);
  EXPECT_EQ(Int("Lifes"), 0);
  TapAndWait("CloseBtn");

  SetInt("diamondsCount", 10);
  // The position is kept from before the first tap, so the second lands on the same spot whatever
  // the popup is doing by then. Ten gems would pay for two refills; five left shows that one was
  // charged.
  const Vec2 button = PointOf(Shown("BuyWithGemsBtn"));
  Tap(button);
  Tap(button);
  Wait(1.5s);
  EXPECT_EQ(Int("diamondsCount"), 5);
  EXPECT_EQ(Int("Lifes"), 5);
  EXPECT_FALSE(Sees("NoLifePopup(copy)") || Sees("LifeCongImg(copy)"));
}

TEST_F(LifePopups, AVideoWatchedToItsEndGivesALifeAndClosesThePopup) {
  GoOnline();
  OpenMapWith(0, 0);
  ChooseALevel();
  Tap("WatchAdBtn");
  Wait(20s);
  // The video alone pays nothing; the life comes with closing it.
  EXPECT_EQ(Int("Lifes"), 0);
  TapAndWait("CloseAdBtn");
  Wait(1s);
  EXPECT_EQ(Int("Lifes"), 1);
  EXPECT_FALSE(Sees("NoLifePopup(copy)"));
}

TEST_F(LifePopups, TheShopShowsTheHeartsAndSellsWhatItsLabelSays) {
  GoOnline();
  OpenMapWith(2, 0);
  TapAndWait("LifeBar");
  EXPECT_EQ(FullHearts(), 2);
  // A few seconds of the 1800 have already run off, so only the tens digit is compared.
  EXPECT_THAT(TextOf("RefillTime"), testing::StartsWith("29:5"));

  TapAndWait("BuyLife01");
  TapAndWait("Buy");
  EXPECT_TRUE(Sees(fmt::format("{} Gems", Int("diamondsCount"))));
  SetFlag("isUnlimitedLifeActive");
  Step();
  EXPECT_EQ(FullHearts(), 5);
  EXPECT_FALSE(Shown("RefillBtn").Get<Button>()->interactable);
}

}  // namespace
}  // namespace zest
