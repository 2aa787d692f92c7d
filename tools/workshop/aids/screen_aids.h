// Aids for looking at the screen: pictures for a store page, and where an object is in the view.
#pragma once

#include <filesystem>

#include "engine/core/static.h"
#include "engine/scene/screen.h"

namespace zest {

/// Saves a numbered picture, four times the window's size, in every frame in which the key C is held.
class Screen_Shot : public Component {
 public:
  static inline Static<Ref<Screen_Shot>> Instance;

  std::filesystem::path folder = "Assets";

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  int no = 0;
};

/// Logs, in every frame, how far across the view the level controller's object is.
class Testing : public Component {
 public:
  Vec2 imagePos{0};

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Object> img;
  Ref<Camera> cam;
};

}  // namespace zest
