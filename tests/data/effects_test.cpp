// The small view components.
#include "data/view/effects/buy_button_animate.h"
#include "data/view/effects/combine_meshes.h"
#include "data/view/effects/rays_animation.h"
#include "data/view/effects/small_effects.h"
#include "data/view/effects/text_mesh_controller.h"
#include "engine/draw/sprite.h"
#include "engine/motion/particles.h"
#include "services/ads/remove_ads_button.h"
#include "support/game_test.h"

namespace zest {
namespace {

// Each test starts from an empty launched scene and builds only the objects it needs under the
// root.
class Effects : public GameTest {
 protected:
  void SetUp() override {
    Launch([](Scene&) {});
  }
  static Object& New(std::string name = "Thing") { return Scenes::Root().AddChild(std::move(name)); }
};

// Both rays turn at 90 degrees a second but follow different clocks. Game time runs for 0.5 s and
// then stops, so the first reaches 0.5 * -90 = -45. The second uses real time and turns the other
// way, so it also counts the 1 s standstill: 1.5 * 90 = 135.
TEST_F(Effects, RaysAndBuyButtonsMoveInGameTime) {
  Object& thing = New().Scaled(2.2f);
  thing.Add<RaysAnimation>().RotateSpeed = 90;
  thing.Add<BuyButtonAnimate>();
  auto& inPopup = New().Add<RaysAnimation>();
  inPopup.RotateSpeed = 90;
  inPopup.isAntiClockWise = inPopup.realTime = true;

  Wait(0.5s);
  Time::SetScale(0);
  Wait(1s);
  EXPECT_NEAR(thing.localAngles.z, -45, 0.01);
  EXPECT_NEAR(inPopup.object().localAngles.z, 135, 0.01);
  // The button has shrunk from 2.2 to 2 by the time the clock stops and must stay there, then
  // return to exactly its starting size once time runs again.
  EXPECT_FLOAT_EQ(thing.localScale.x, 2);
  Time::SetScale(1);
  Wait(0.3s);
  EXPECT_EQ(thing.localScale.x, 2.2f);
}

TEST_F(Effects, ARemoveAdsButtonBeatsBetweenTwoSizes) {
  Object& button = New().Scaled(2.4f);
  auto& pulse = button.Add<removeAdsHideShowScript>();
  pulse.Start(pulse.startAnim());
  // Shifts the samples to 0.5, 0.85 and 1.2 s after the start, one beat of 0.35 s apart, so they
  // find the sizes in turn.
  Wait(0.15s);
  for (const float size : {2.0f, 2.4f, 2.0f}) {
    Wait(0.35s);
    EXPECT_FLOAT_EQ(button.localScale.x, size);
  }
}

TEST_F(Effects, AFloatingTextGrowsThenFadesAndGoes) {
  ShowFloatingText("+9", {1, 1, 0});
  // The Ref turns false once the text is destroyed, which the last check waits for. The plain
  // label reference below must not be read after that.
  const Ref<Object> text = Shown("FloatingText");
  const Label& label = *text->GetBelow<Label>();
  Step(22);
  EXPECT_TRUE(Shows("+9"));
  EXPECT_NEAR(text->localScale.x, 2.035, 1e-4);
  EXPECT_NEAR(text->Position().y, 1.575, 1e-4);
  EXPECT_EQ(label.color.a, 1);
  // Frame 22 still shows full opacity, and by frame 32 a fifth of it is gone. The text then lives
  // about 110 more frames.
  Step(10);
  EXPECT_NEAR(label.color.a, 0.8, 1e-4);
  EXPECT_NEAR(Until([&] { return !text; }), 110.0 / 60, 0.02);
}

TEST_F(Effects, ChalkAndMarksStartOverEachTimeTheyAreShown) {
  // The board stays hidden while its components are added and wired up, so their first enabling
  // happens inside the loop with every target set.
  Object& board = New().Hidden();
  const auto& stroke = board.Add<Image>("ui/bar-green");
  board.Add<ChalkFiller>();
  auto& marks = board.Add<juggadGenuine>();
  marks.TargetText = New();
  // The holder sits under a moved parent, so reaching (-1, 3) proves that it is placed in world
  // space and not relative to (5, 5).
  marks.Holder = New().At(5, 5).AddChild("Holder");
  marks.TargetTextTarget = New();
  marks.HolderTarget = New().At(-1, 3);

  for (const float x : {1.0f, 2.0f}) {
    // Moving the target between rounds shows that its position is read again at each enabling. The
    // stroke must also restart: 7 frames fill 7/8 = 0.875, and the eighth completes it.
    marks.TargetTextTarget->At(x, 0);
    board.Hidden().SetActive(true);
    EXPECT_EQ(marks.TargetText->Position(), Vec3(x, 0, 0));
    EXPECT_EQ(marks.Holder->Position(), Vec3(-1, 3, 0));
    Step(7);
    EXPECT_EQ(stroke.FillAmount(), 0.875f);
    Step();
    EXPECT_EQ(stroke.FillAmount(), 1);
  }
}

TEST_F(Effects, AHopLandsAndParticlesFollowTheirPlayer) {
  auto& hopper = New().Add<BleBleBle>();
  hopper.bleh = New();
  hopper.Bleh();
  Step(4);
  EXPECT_GT(hopper.bleh->wobble.position.y, 0.1f);

  // The emitter is hidden until playsOnEnable is off and the player has its particles, so enabling
  // it emits nothing by itself.
  Object& emitter = New().Hidden();
  auto& particles =
      emitter.Add<Particles>(ParticleStyle{.pictures = {"ui/sparkle"}, .rate = 10, .loops = false});
  particles.playsOnEnable = false;
  auto& player = emitter.Add<ParticlesPlayer>();
  player.particles = particles;
  emitter.SetActive(true);
  player.ShowParticles(5);
  EXPECT_EQ(particles.Count(), 5);
  player.StartContinuousEmission();
  Wait(3s);
  // At 10 a second, a steady count of 10 means that a particle lives about one second. The burst
  // of 5 is long gone by now, and 1.1 s after the stop the last one has gone too.
  EXPECT_NEAR(particles.Count(), 10, 1);
  player.StopEmission();
  Wait(1.1s);
  EXPECT_EQ(particles.Count(), 0);
  EXPECT_EQ(hopper.bleh->wobble.position.y, 0);
}

class CombinedMeshes : public Effects {
 protected:
  // Makes a uniform picture whose name carries the number, so tests can tell pictures apart by
  // name. The bitmap needs four bytes for each pixel.
  static Picture Plain(int number, int side = 2) {
    return Picture::FromBitmap(fmt::format("plain {}", number),
                               {side, side, std::vector<std::uint8_t>(side * side * 4, 200)});
  }

  MeshRenderer& AddPart(Picture picture, bool isStatic) {
    auto& renderer = New().Add<MeshRenderer>(Mesh::Quad(picture.Size() / kPixelsPerUnit), picture);
    renderer.isStatic = isStatic;
    parts.emplace_back(renderer.object());
    return renderer;
  }

  // Hands the collected parts to a new combiner and leaves the list empty, so a test can add parts
  // and combine again. Anything needed from parts must be fetched before this call.
  Object& Combine() {
    return Scenes::Root().BuildChild("Scenery", [&](Object& scenery) {
      auto& combiner = scenery.Add<CombineMeshesAndTextures>();
      combiner.objectsToCombine = std::exchange(parts, {});
      combiner.textureFormat = TextureFormat::kRGBA32;
    });
  }

  std::vector<Ref<Object>> parts;
};

TEST_F(CombinedMeshes, DrawTheSamePictureAsTheyDidApart) {
  // x runs from -3 to 2, so the first five parts are static and the sixth, at x = 2, is not. Only
  // those five may be merged, at two triangles or six indices each.
  for (float x = -3; const char* dish : {"M", "A", "M", "MD1D2", "AD1", "MD2"}) {
    // They overlap, and the later ones lie further back. The last one may still move.
    Object& part = AddPart(fmt::format("kitchen_fastfood/dish_{}", dish), x < 2).object();
    part.At(x, x / 3, x < 2 ? x : -9).Scaled(2).Turned(x * 10);
    ++x;
  }
  const Bitmap apart = driver.Capture();
  const Ref<MeshRenderer> first = parts.front()->Get<MeshRenderer>();
  EXPECT_EQ(Ref(Combine().Get<MeshRenderer>())->mesh.triangles.size(), 5 * 6u);
  EXPECT_FALSE(first->IsEnabled());

  const Bitmap combined = driver.Capture();
  int painted = 0, differing = 0;
  for (std::size_t at = 0; at < apart.pixels.size(); ++at) {
    // Compares each byte with the same channel of the first pixel, which stands for the
    // background. The drawings may then differ noticeably in less than one hundredth of the
    // painted bytes, which leaves room for small sampling differences.
    painted += apart.pixels[at] != apart.pixels[at % 4];
    differing += std::abs(apart.pixels[at] - combined.pixels[at]) > 32;
  }
  EXPECT_GT(painted, 100'000);
  EXPECT_LT(differing, painted / 100);
}

TEST_F(CombinedMeshes, EachPictureGetsOneCellAndOneStaticPartIsNotMerged) {
  std::vector<Ref<MeshRenderer>> renderers;
  // Only number 4 is static, so no mesh is merged, yet all six parts still move to the shared
  // picture.
  for (const int number : {0, 0, 1, 2, 3, 4}) renderers.emplace_back(AddPart(Plain(number), number == 4));
  EXPECT_FALSE(Combine().Get<MeshRenderer>());

  std::vector<Vec2> corners;
  for (const Ref<MeshRenderer> renderer : renderers) {
    // Scaling by 4 turns a texture coordinate into a column and row. Five distinct pictures of
    // side 2 lie on a grid four cells wide, hence the side of 4 * 2 = 8. Number 4 starts the
    // second row at (0, 1), and the repeated 0 shares one cell.
    corners.push_back(renderer->mesh.uvs.back() * 4.0f);
    EXPECT_EQ(renderer->picture.Size(), Vec2(8));
  }
  EXPECT_EQ(corners, (std::vector<Vec2>{{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}));
}

TEST_F(CombinedMeshes, WhatFitsNoAtlasIsLeftAlone) {
  const struct {
    int count, lastSide;
    // A single part is left alone silently, 64 equal pictures still fit, and a 65th or one of
    // another size is refused with exactly one logged line.
    bool isCombined, isError;
  } cases[] = {{1, 2, false, false}, {64, 2, true, false}, {65, 2, false, true}, {3, 4, false, true}};
  for (const auto& [count, lastSide, isCombined, isError] : cases) {
    SCOPED_TRACE(count);
    const MeshRenderer& first = AddPart(Plain(0), true);
    for (int number = 1; number < count; ++number)
      AddPart(Plain(number, number == count - 1 ? lastSide : 2), true);
    const auto errorsBefore = std::ssize(driver.device().logged);
    Combine();
    EXPECT_EQ(first.picture != "plain 0", isCombined);
    EXPECT_EQ(std::ssize(driver.device().logged) - errorsBefore, isError);
  }
}

}  // namespace
}  // namespace zest
