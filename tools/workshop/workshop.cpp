/*
 * Registers three scene builders by name, one of which reuses the drag-and-drop kitchen and adds
 * developer tools on top.
 */
#include "workshop/workshop.h"

#include "workshop/aids/popup_anim.h"
#include "workshop/aids/screen_aids.h"

namespace zest {
namespace {

/// The drag-and-drop kitchen, with every aid at work in it.
void BuildDeveloperAids(Scene& scene) {
  BuildDragKitchen(scene);
  scene.root.AddChild("Screen_Shot").Add<Screen_Shot>();
  scene.root.AddChild("Testing").Add<Testing>();

  Object& curtain = scene.canvas.AddChild("Curtain").FillParent();
  auto& image = curtain.Add<Image>("workshop/curtain", Image::Fit::kStretch);
  // Starts clear, so that the stretched image doesn't cover the kitchen from the outset.
  image.color = kClear;
  curtain.Add<PopupAnim>().mImage = image;
}

}  // namespace

// Passes the builders without calling them; needed before a scene is opened by name.
void RegisterWorkshopScenes() {
  Scenes::Register(kLevelDataScene, BuildLevelDataScreen);
  Scenes::Register(kDragKitchenScene, BuildDragKitchen);
  Scenes::Register(kDeveloperAidsScene, BuildDeveloperAids);
}

}  // namespace zest
