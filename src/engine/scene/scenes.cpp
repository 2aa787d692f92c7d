/*
 * Holds the registered scenes and switches between them. Load only notes an index in `asked`;
 * SwitchIfAsked later clears the old scene, builds the new one below the scene root and then
 * activates it. An index is a position in `registered`, so the order of registration decides which
 * scene LoadFirst opens. BackgroundLoad starts a prefetch when it is made and asks for the scene
 * only on release.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/host/host.h"
#include "engine/scene/inspect.h"
#include "engine/scene/screen.h"

namespace zest {
namespace {

struct Registration {
  std::string name;
  std::function<void(Scene&)> build;
  std::vector<std::string> sheets;
};

Static<std::vector<Registration>> registered;
Static<std::optional<int>> asked;
Static<int> shown;
Static<Ref<Object>> canvas;

int IndexOf(std::string_view name) {
  const auto found = std::ranges::find(registered, name, &Registration::name);
  if (found == registered.end()) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
  return static_cast<int>(found - registered.begin());
}

void Build(const Registration& registration, Object& root) {
  Object& camera = root.AddChild("Main Camera");
  // The camera comes before the canvas, which takes its position and scale from the main camera.
  Camera::AddMain(camera);
  // Set before the builder runs, so that CurrentCanvas() already gives it the new canvas.
  canvas = root.AddChild("Canvas");
  Canvas::AddToScreen(*canvas, kCanvasLayer);
  Scene scene{root, camera, *canvas};
  try {
    registration.build(scene);
  } catch (const std::exception& error) {
    // A builder that throws leaves a partly built scene, and the switch still goes through with
    // what is there.
    Log::Fault(fmt::format("Building {}: {}", registration.name, error.what()));
  }
}

}  // namespace

void Scenes::Register(std::string name, std::function<void(Scene&)> build, std::vector<std::string> sheets) {
  registered.push_back({std::move(name), std::move(build), std::move(sheets)});
}

bool Scenes::Exists(std::string_view name) {
  return std::ranges::find(registered, name, &Registration::name) != registered.end();
}

// A second call before the switch replaces the first.
void Scenes::Load(std::string_view name) { asked = IndexOf(name); }
void Scenes::Prefetch(std::string_view name) {
  CurrentHost().painter.Prefetch(registered[IndexOf(name)].sheets);
}

// Throws std::out_of_range while no scene is registered.
const std::string& Scenes::CurrentName() { return registered.at(shown).name; }
int Scenes::CurrentIndex() { return shown; }
Object& Scenes::Root() { return World::Current().SceneRoot(); }
Object& Scenes::CurrentCanvas() { return *canvas; }

void Scenes::LoadFirst() {
  Load(registered.at(0).name);
  SwitchIfAsked();
}

void Scenes::SwitchIfAsked() {
  if (!asked) return;
  // The request is emptied before anything is built, so a Load made by the builder survives until
  // the next call. The first value() gives the optional, the second the index in it.
  const int next = std::exchange(asked.value(), std::nullopt).value();
  World& world = World::Current();
  world.ClearScene();
  // From here on CurrentName and CurrentIndex tell of the new scene, also to its builder.
  shown = next;
  CurrentHost().painter.SceneChanged();
  Time::MarkSceneLoad();
  Build(registered[next], world.SceneRoot());
  world.SceneRoot().SetActive(true);
  world.StartNewComponents();
  world.DestroyDoomed();
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const Registration& scene : registered) names.push_back(scene.name);
  return names;
}

// `this->` is needed: the parameter of the same name has been moved from.
BackgroundLoad::BackgroundLoad(std::string scene) : scene(std::move(scene)) { Scenes::Prefetch(this->scene); }
// There are just two readings, 0.45 while the painter is prefetching and 0.9 after that.
float BackgroundLoad::Progress() const { return CurrentHost().painter.IsPrefetching() ? kReady / 2 : kReady; }
void BackgroundLoad::Release() const { Scenes::Load(scene); }

}  // namespace zest
