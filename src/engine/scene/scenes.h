// Scenes: one is shown at a time, and a change takes place at the end of the frame that asks for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace zest {

/// What a builder starts from. Nothing in it is active, and so nothing is created, until the builder returns.
struct Scene {
  Object& root;    ///< The parent of the scene's top-level objects, at the world's origin.
  Object& camera;  ///< "Main Camera", with its Camera.
  Object& canvas;  ///< "Canvas": fills the screen, on kCanvasLayer.
};

namespace Scenes {

/// `sheets` are the sheets of art worth decoding while the scene is still on its way.
void Register(std::string name, std::function<void(Scene&)> build, std::vector<std::string> sheets = {});
bool Exists(std::string_view name);
/// Throws if there is no such scene, as do Prefetch and BackgroundLoad.
void Load(std::string_view name);
void Prefetch(std::string_view name);

const std::string& CurrentName();
/// The order of registration; the game opens with scene 0.
int CurrentIndex();
Object& Root();
Object& CurrentCanvas();

/// For the engine.
void LoadFirst();
void SwitchIfAsked();

}  // namespace Scenes

/// Gets a scene ready while the present one goes on, and holds it back until it is released.
class BackgroundLoad {
 public:
  static constexpr float kReady = 0.9f;

  explicit BackgroundLoad(std::string scene);
  /// Stops at kReady.
  float Progress() const;
  void Release() const;

 private:
  std::string scene;
};

}  // namespace zest
