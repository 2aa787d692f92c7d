#include "stations/main/trash_bin.h"

#include "support/game_test.h"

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
  EXPECT_EQ(look.color, kWhite);
  Shown("Last").At(0.9f, 0);
  Step();
  EXPECT_LT(look.color.r, 1);

  TrashBin& bin = *Shown("Bin").Get<TrashBin>();
  bin.deleteSfx->loop = true;
  bin.playSfx("trash");
  bin.playSfx("trash");
  EXPECT_THAT(Sounds(), testing::ElementsAre("trash"));
}

}  // namespace
}  // namespace zest
