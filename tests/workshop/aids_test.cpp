// The developers' aids, and that the game itself is free of them.
#include "engine/draw/mesh.h"
#include "support/kitchen.h"
#include "workshop/aids/popup_anim.h"
#include "workshop/aids/screen_aids.h"
#include "workshop/workshop.h"

namespace zest {
namespace {

// The game has to run a level before the aids' scene opens, because only then can SetUp see that
// Screen_Shot::Instance is still null there. The counter is set to 7 so that a test can tell
// continued numbering from a fresh start.
class DeveloperAids : public Kitchen {
 protected:
  void SetUp() override {
    OpenLevel(kDragRestaurant, 20);
    EXPECT_FALSE(Screen_Shot::Instance);
    SetInt("Screen_shot", 7);
    OpenScene(kDeveloperAidsScene);
    Step();
  }
};

TEST_F(DeveloperAids, HoldingCSavesAPictureEachFrame) {
  driver.Resize({64, 36});
  const auto folder = Screen_Shot::Instance->folder = DataFolder() / "Assets";
  driver.Send({.kind = Event::Kind::kKeyDown, .text = "C"});
  Step(2);
  driver.Send({.kind = Event::Kind::kKeyUp, .text = "C"});

  EXPECT_EQ(Int("Screen_shot"), 10);
  // Three pictures take the numbers 7, 8 and 9, and the counter is left at 10, the next free
  // number, so file 10 must not exist yet.
  for (const int number : {7, 8, 9, 10})
    EXPECT_EQ(exists(folder / fmt::format("Screen_Shoot{}.png", number)), number < 10) << number;
  EXPECT_TRUE(Logged("target is 0.5 pixels from the left"));
}

TEST_F(DeveloperAids, AFadesAlmostToBlack) {
  EXPECT_EQ(Shown("The Light").Get<Light>()->range, 20);
  const Color& curtain = Shown("Curtain").Get<Image>()->color;
  PressKey("a");
  EXPECT_NEAR(curtain.a, 1.0f / 30, 0.001f);
  Wait(1s);
  EXPECT_THAT(curtain.a, testing::AllOf(testing::Gt(0.95f), testing::Lt(1)));
}

TEST_F(DeveloperAids, TheBubbleOvershootsSagsAndSettles) {
  PopupAnim& bubble = *Shown("Curtain").Get<PopupAnim>();
  const RoutineId growing = bubble.Start(bubble.BubbleAnimation());
  // The order of the waits is the test: the width must first reach 600, then fall back to 570 or
  // less, and only then may the routine end.
  Until([&] { return bubble.xlength >= 600; }, 2s);
  Until([&] { return bubble.xlength <= 570; }, 1s);
  Until([&] { return !bubble.IsRunning(growing); }, 1s);
  EXPECT_NEAR(bubble.ylength, 604, 4);
  EXPECT_FLOAT_EQ(bubble.xpos, bubble.xlength / 2);
  bubble.ResetValues();
  EXPECT_EQ(bubble.xlength, 0);
}

}  // namespace
}  // namespace zest
