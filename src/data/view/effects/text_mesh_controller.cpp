/*
 * Shows a text that grows, floats upward, fades and then destroys its own object. ShowFloatingText
 * builds the object with a label below it, OnCreate passes the text to that label, and a single
 * routine does the rest.
 */
#include "data/view/effects/text_mesh_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"

namespace zest {
namespace {

// The label is scaled by 1/2, so it is at its true size when its parent reaches this scale.
constexpr float kFullScale = 2;
constexpr float kFadeSeconds = 2;
// In one frame.
constexpr float kGrowth = 0.045f, kRiseWhileGrowing = 0.025f;
constexpr float kFading = 0.02f, kRiseWhileFading = 0.01f;

constexpr TextStyle kGolden{.size = 40, .color = Color::Hex(0xffdd45), .outline = 4.5f, .wraps = false};
constexpr Vec2 kTextBox{260, 60};

}  // namespace

void TextMeshController::OnCreate() {
  const Ref<Label> label = object().GetBelow<Label>();
  label->text = myText;
  Start(scaleUp(label));
}

Routine TextMeshController::scaleUp(Ref<Label> label) {
  // Growth goes by frames: from a scale of 1, steps of 0.045 pass 2 at the 23rd.
  while (object().localScale.x < kFullScale) {
    object().localScale += Vec3(kGrowth, kGrowth, 0);
    Rise(kRiseWhileGrowing);
    co_await NextFrame();
  }
  // The time left goes by the clock but the fading by frames: full alpha is gone after 50 steps of
  // 0.02, and the object stays until the two seconds are over.
  for (float secondsLeft = kFadeSeconds;;) {
    secondsLeft -= Time::Delta();
    Rise(kRiseWhileFading);
    label->color.a = std::max(label->color.a - kFading, 0.0f);
    if (secondsLeft <= 0) break;
    co_await NextFrame();
  }
  object().Destroy();
}

void TextMeshController::Rise(float height) {
  object().SetPosition(object().Position() + Vec3(0, height, 0));
}

void ShowFloatingText(std::string text, Vec3 from) {
  Scenes::Root().BuildChild("FloatingText", [&](Object& floating) {
    floating.OnLayer(kCanvasLayer - 1).localPosition = from;
    // Lettered for its full size, so that it is sharp there.
    floating.AddChild("Text").Sized(kTextBox).Scaled(1 / kFullScale).Add<Label>("", kGolden);
    // Set while the object is being built, because OnCreate copies it to the label and nothing
    // updates the label's text afterwards.
    floating.Add<TextMeshController>().myText = std::move(text);
  });
}

}  // namespace zest
