// Taps, widgets, motion and drawing, as they show on the screen.
#include "engine/draw/sprite.h"
#include "engine/io/application.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "support/game_test.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of a screen of 1334 by 750 design pixels, with y counted downwards.
constexpr Vec2 kMiddle{667, 375};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class Listening : public Component {
 public:
  explicit Listening(std::vector<std::string>& pressed) : pressed(pressed) {}

 private:
  void OnPress() override { pressed.push_back(object().name()); }
  std::vector<std::string>& pressed;
};

class OnScreen : public GameTest {
 protected:
  void SetUp() override {
    Launch([](Scene&) {});
  }

  Object& AddStation(std::string name, float depth) {
    Object& station = Scenes::Root().AddChild(std::move(name)).At(0, 0, depth);
    station.Add<Collider>(Vec2(2));
    station.Add<Listening>(pressed);
    return station;
  }

  Object& AddButton(Object& parent, const std::string& name) {
    Object& button = parent.AddChild(name).Sized(200, 100);
    button.Add<Button>([this, name] { pressed.push_back(name); });
    return button;
  }

  std::vector<std::string> PressedByTapAt(Vec2 point) {
    Tap(point);
    return std::exchange(pressed, {});
  }

  /// Design pixels from the middle, y up.
  static Color ColorAt(const Bitmap& screen, Vec2 point) {
    // Rows run from the top and a pixel takes four bytes: {150, 0} is row 375, column 667 + 150 =
    // 817.
    const auto at = static_cast<std::size_t>((kMiddle.y - point.y) * screen.width + kMiddle.x + point.x) * 4;
    const auto part = [&](int i) { return screen.pixels[at + i] > 127 ? 1.0f : 0.0f; };
    return {part(0), part(1), part(2), 1};
  }

  std::vector<std::string> pressed;
};

TEST_F(OnScreen, ATapGoesToTheFrontMostThingOnly) {
  Object& near = AddStation("near", -1);
  AddStation("far", 1);
  EXPECT_THAT(PressedByTapAt(kMiddle), ElementsAre("near"));
  // The disabled listener hears nothing, but its collider still catches the tap and keeps it from
  // far; that ends when the collider is disabled too.
  near.Get<Listening>()->SetEnabled(false);
  EXPECT_THAT(PressedByTapAt(kMiddle), IsEmpty());
  near.Get<Collider>()->SetEnabled(false);
  EXPECT_THAT(PressedByTapAt(kMiddle), ElementsAre("far"));

  Object& popup = Scenes::CurrentCanvas().AddChild("popup");
  AddButton(popup, "button");
  EXPECT_THAT(PressedByTapAt(kMiddle), ElementsAre("button"));
  // The button no longer clicks, yet it still covers far, which gets nothing either.
  popup.takesPresses = false;
  EXPECT_THAT(PressedByTapAt(kMiddle), IsEmpty());
}

TEST_F(OnScreen, AButtonThatIsLeftBeforeItIsLetGoDoesNotClick) {
  AddButton(Scenes::CurrentCanvas(), "button");
  // The button reaches 100 px from the middle, so the finger is let go 200 px beyond its edge.
  Drag(kMiddle, kMiddle + Vec2(300, 0));
  EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(OnScreen, AnAnchoredButtonFollowsTheWindowsShapeInsideItsBars) {
  AddButton(Scenes::CurrentCanvas(), "corner").Anchored(Anchor::kTopRight).At(-100, -50);
  driver.Send({Event::Kind::kResized, {1000, 1000}});  // A tablet, with bars 158 px high.
  // At a scale of 1000 / 1334 the button's 200 by 100 becomes about 150 by 75 px, in the corner
  // below the bar: x from 850 to 1000, y from 158 to 233.
  EXPECT_THAT(PressedByTapAt({990, 165}), ElementsAre("corner"));
  EXPECT_THAT(PressedByTapAt({990, 150}), IsEmpty());
}

TEST_F(OnScreen, DraggingAListScrollsItWithoutClickingAndWhatIsOutOfViewTakesNoTaps) {
  auto& list =
      ScrollView::AddTo(Scenes::CurrentCanvas().AddChild("list").Sized(300, 200), {300, 1000}, false, true);
  AddButton(*list.content, "first").At(0, 400);
  AddButton(*list.content, "last").At(0, -450);
  EXPECT_FALSE(CanTap("last"));
  // The content is 800 px taller than the view, so dragging by 80 moves the position from 1 at the
  // top to 0.9. The finger starts on the first button, which must not click.
  Drag(kMiddle, kMiddle - Vec2(0, 80));
  EXPECT_THAT(pressed, IsEmpty());
  EXPECT_LE(list.ScrollPosition().y, 0.901f);

  driver.Send({.kind = Event::Kind::kWheel, .point = kMiddle, .wheel = {0, -20}});
  EXPECT_EQ(list.ScrollPosition().y, 0);
  // At the bottom the view is centred on -400 of the content, which puts the button at -450 just
  // 50 px below the middle.
  EXPECT_THAT(PressedByTapAt(kMiddle + Vec2(0, 50)), ElementsAre("last"));
}

TEST_F(OnScreen, ANewMoveReplacesTheRunningOneAndAMoveOfNoTimeLandsAtOnce) {
  // The shelf's offset and scale make world and local positions differ: world (3, 5) is local (1,
  // 2) on it.
  Object& plate = Scenes::Root().AddChild("shelf").At(1, 1).Scaled(2).AddChild("plate");
  MoveTo(plate, {9, 1, 0}, 1);
  Wait(0.5s);
  EXPECT_GT(plate.Position().x, 1);
  MoveTo(plate, {3, 5, 0}, 0);
  EXPECT_EQ(plate.Position(), Vec3(3, 5, 0));
  Wait(1s);
  EXPECT_EQ(plate.Position(), Vec3(3, 5, 0));
}

TEST_F(OnScreen, APunchAskedForOnEveryFrameIsASteadyPulseThatLeavesNothingBehind) {
  Object& badge = Scenes::Root().AddChild("badge");
  std::vector<float> peaks;
  for (int second = 0; second < 3; ++second) {
    peaks.push_back(0);
    for (int frame = 0; frame < 60; ++frame) {
      // Asked for again while it runs, the punch must neither start over, which would hold it near
      // zero, nor add up, which would raise the later peaks.
      PunchScale(badge, Vec3(0.3f), 1);
      Step();
      peaks.back() = std::max(peaks.back(), badge.wobble.scale.x);
    }
  }
  EXPECT_THAT(peaks, testing::Each(testing::FloatNear(0.2f, 0.03f)));
  Wait(1.1s);
  EXPECT_EQ(badge.wobble.scale, Vec3(0));
  EXPECT_EQ(badge.localScale, Vec3(1));
}

TEST_F(OnScreen, APopupsAnimatorRunsWhileTheGameStandsStillAndStartsOverWhenShownAgain) {
  Object& popup = Scenes::CurrentCanvas().AddChild("popup");
  auto& animator = popup.Add<Animator>();
  int endings = 0;
  animator.realTime = true;
  animator.AddState("open", {.seconds = 0.5f,
                             .pose = [](Object& object, float t) { object.opacity = t; },
                             .events = {{1, [&] { ++endings; }}}});
  Time::SetScale(0);
  for (int frame = 0; frame < 60; ++frame) {
    // Play for the state already running does not restart it: after 60 frames, twice its half
    // second, the event at its end has fired once.
    animator.Play("open");
    Step();
  }
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(popup.opacity, 1);
  popup.Hidden().SetActive(true);
  // Being shown again starts the state over, and its first pose is applied at once, without a
  // frame in between.
  EXPECT_EQ(popup.opacity, 0);
}

TEST_F(OnScreen, ABurstAppearsWhereItsCopyWasPutAndThenRemovesItself) {
  const Template sparkle{"sparkle", [](Object& object) {
                           const ParticleStyle style{.pictures = {"common/white"},
                                                     .burst = 3,
                                                     .loops = false,
                                                     .speed = {0},
                                                     .scale = {8},
                                                     .startColor = kRed,
                                                     .fadeIn = 0};
                           object.Add<Particles>(style).destroysObjectAtEnd = true;
                         }};
  // The copy is moved after Instantiate has returned, so particles placed inside that call would
  // appear in the middle.
  const Ref<Object> copy = Instantiate(sparkle, Scenes::Root()).At(150 / kPixelsPerUnit, 0);
  Step();
  EXPECT_EQ(ColorAt(Application::CaptureScreen(), {150, 0}), kRed);
  Wait(1.2s);
  EXPECT_FALSE(copy);
}

TEST_F(OnScreen, LayersComeBeforeDepthAndARoundFillStartsAtTheTop) {
  Object& back = Scenes::Root().AddChild("back").At(0, 0, -5).OnLayer(-1).Sized(400, 400);
  back.Add<Shade>(kRed);
  auto& dial = Scenes::Root().AddChild("dial").At(0, 0, 5).Sized(200, 200).Add<Image>("common/white");
  dial.color = kGreen;
  dial.fill = Fill::kClockwise;
  dial.SetFillAmount(0.3f);
  const Bitmap screen = Application::CaptureScreen();
  // 0.3 of a turn is 108 degrees clockwise from the top. The two green points lie at 45 and about
  // 101 degrees, the red ones at 135 and 315.
  EXPECT_EQ(ColorAt(screen, {50, 50}), kGreen);
  EXPECT_EQ(ColorAt(screen, {80, -15}), kGreen);
  EXPECT_EQ(ColorAt(screen, {50, -50}), kRed);
  EXPECT_EQ(ColorAt(screen, {-50, 50}), kRed);
}

TEST_F(OnScreen, AFlatThingTurnedOntoItsSideFacesTheCameraUpright) {
  Object& portion = AddStation("portion", 0).Sized(200, 200);
  // The XZ plane is edge-on to the camera until this turns it to face it.
  portion.localAngles = {90, 180, 0};
  portion.Get<Collider>()->plane = Plane::kXZ;
  auto& image = portion.Add<Image>("common/white");
  image.plane = Plane::kXZ;
  image.color = kGreen;
  image.offset = {100, 100};
  // The offset puts the 200 by 200 image to the upper right of the middle, from 0 to 200 both
  // ways; mirrored or upside down it would miss (150, 150).
  EXPECT_EQ(ColorAt(Application::CaptureScreen(), {150, 150}), kGreen);
  EXPECT_THAT(PressedByTapAt(kMiddle + Vec2(60, 60)), ElementsAre("portion"));
}

}  // namespace
}  // namespace zest
