/*
 * Builds the loading screen for two uses. BuildOpeningScene shows it at once as a scene of its
 * own, while BuildLoadingOverlay makes a hidden cover that an Animator fades in and out. Both
 * share AddLoadingScreen, which wires the bar and the percentage to a LoadingScript.
 */
#include "scenes/menu/loading_overlay.h"

#include "data/loading/loading_screen_text.h"
#include "data/loading/loading_script.h"
#include "engine/motion/animator.h"
#include "engine/scene/screen.h"
#include "scenes/kept_objects.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/terrace.h"

namespace zest {
namespace {

constexpr float kFadeSeconds = 0.25f;
/// Over everything on the canvas, also what is opened while the bar fills.
constexpr int kOverlayLayer = kCanvasLayer + 50;

/// Rolls along the bar at the end of its filling.
class BarRider : public Component {
 public:
  explicit BarRider(Image& bar) : bar(bar) {}

 private:
  // Follows the bar's fill on a bar 540 wide: empty puts it at -270, half at 0 and full at 270.
  // Over the whole way it makes two and a half turns.
  void OnAnimate() override {
    const float fill = bar->FillAmount();
    object().At((fill - 0.5f) * bar->object().size.x, 0).Turned(-900 * fill);
  }

  Ref<Image> bar;
};

LoadingScript& AddLoadingScreen(Object& root) {
  // The blocker keeps taps from reaching what the screen covers.
  root.FillParent().OnLayer(kOverlayLayer).Add<TapBlocker>();
  auto& loading = root.Add<LoadingScript>();
  loading.loadingTime = 0.6f;
  AddTerrace(root, "chef/explain");
  Kit::AddSpeech(root, "", {100, -62}, {580, 124}, 24).object().Add<LoadingScreenText>();

  Image& bar = Kit::AddBar(root, {60, -176}, {540, 48}, "ui/bar-orange");
  Kit::AddIcon(Kit::Holder(bar), "menu/lemon-slice", {0, 0}, 66).object().Add<BarRider>(bar);
  loading.loadingBar = bar;
  loading.percent = Kit::AddLabel(Kit::Holder(bar), "0%", {0, 0}, {200, 40}, Kit::Outlined(26));
  return loading;
}

}  // namespace

void BuildOpeningScene(Scene& scene) {
  AddKeptObjects(scene.root);
  // The permission is set for the opening scene alone; the overlay leaves the field as it is.
  AddLoadingScreen(scene.canvas.AddChild("Loading")).allowLoadingScene = true;
}

void BuildLoadingOverlay(Object& root) {
  LoadingScript& loading = AddLoadingScreen(root.Hidden());
  auto& animator = root.Add<Animator>();
  // The fades follow real time, so they do not depend on the game's clock.
  animator.realTime = true;
  // The event at 1 comes at the end of the fade, so loading starts once the screen is fully
  // opaque. In the same way, the closing state disables the overlay only when it has faded out.
  animator.AddState("LoadingScrnOpen", {.seconds = kFadeSeconds,
                                        .pose = [](Object& self, float t) { self.opacity = t; },
                                        .events = {{1, Call(loading, &LoadingScript::StartLoading)}}});
  animator.AddState("LoadingScrnClose", {.seconds = kFadeSeconds,
                                         .pose = [](Object& self, float t) { self.opacity = 1 - t; },
                                         .events = {{1, Call(loading, &LoadingScript::DisableMePlease)}}});
}

}  // namespace zest
