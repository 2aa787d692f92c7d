/*
 * Checks when a trash bin darkens and what it plays. The first test builds a bare scene with one
 * bin and two plates, and moves a plate by hand; the second plays in real kitchens, throws a dish
 * away and follows the bin's colour until it is white again.
 */
#include "stations/main/trash_bin.h"

#include "stations/station_test.h"

namespace zest {
namespace {

using TrashBins = GameTest;

TEST_F(TrashBins, DarkenWhileTheLastPlateIsOverThemAndNeverRestartTheirSound) {
  Launch([](Scene& scene) {
    Object& bin = scene.root.AddChild("Bin");
    bin.Add<Sprite>("common/white");
    bin.Add<TrashBinController_7>().deleteSfx = bin.Add<SoundSource>();
    scene.root.AddChild("Near").Tagged("servingPlate").At(0.5f, 0);
    scene.root.AddChild("Last").Tagged("servingPlate").At(1.5f, 0);
  });
  Step();
  const Sprite& look = *Shown("Bin").Get<Sprite>();
  // Still white with "Near" at 0.5, so that plate does not count; below, "Last" darkens the bin
  // from 0.9.
  EXPECT_EQ(look.color, kWhite);
  Shown("Last").At(0.9f, 0);
  Step();
  EXPECT_LT(look.color.r, 1);

  TrashBin& bin = *Shown("Bin").Get<TrashBin>();
  // A looping clip does not end by itself, so the second call finds the first still playing, and
  // one start is expected from two calls.
  bin.deleteSfx->loop = true;
  bin.playSfx("trash");
  bin.playSfx("trash");
  EXPECT_THAT(Sounds(), testing::ElementsAre("trash"));
}

/// The kitchens whose dishes are objects, but for the pizzeria's own.
class TintingBins : public StationTest {
 protected:
  static bool IsDark() { return Shown("TrashBin").Get<Sprite>()->color != kWhite; }
};

TEST_P(TintingBins, DarkenAsADishThatNobodyWantsGoesIn) {
  Open({"D"});
  Make("M");
  UntilShown("dish_M");
  Wait(1s);
  EXPECT_FALSE(IsDark());
  Tap("Plate1_1");
  // The dish leaves on the second tap of the same plate.
  Tap("Plate1_1");
  Step();
  EXPECT_FALSE(IsDark());  // The dish is still on its way.
  Until(IsDark, 1s);
  Until([] { return !IsDark(); }, 1s);
  EXPECT_EQ(Int("TrashedDishes"), 1);
  // A late second darkening would show after this pause.
  Wait(1s);
  EXPECT_FALSE(IsDark());
}

// Counted from 0 in the Restaurant enum, 7 is kIceCreamRestaurant and 8 is kDonutRestaurant.
INSTANTIATE_TEST_SUITE_P(Restaurant, TintingBins, testing::Values(7, 8), testing::PrintToStringParamName());

}  // namespace
}  // namespace zest
