// The screen, the camera that looks at the world, and the canvas that widgets are laid out on.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// A window of any size shows the nearest of three shapes, with bars: a phone, a wide phone or a tablet.
namespace Screen {

/// The pixels of the device that the shape stands for: 1334 × 750, 2436 × 1125 or 2048 × 1536.
int Width();
int Height();
/// Design pixels: 1334 × 750, 1550 × 750 or 1334 × 913.
Vec2 CanvasSize();

Vec2 WindowSize();
/// The part of the window that shows the game, in pixels from its top left.
Rect Viewport();
/// For the engine.
void Resize(Vec2 windowSize);

}  // namespace Screen

/// Orthographic, looking along +z. It fits itself to the screen's shape when it is made and when that
/// changes.
class Camera : public Component {
 public:
  /// The shown scene's.
  static Camera& Main();
  /// For the engine, which gives every scene its camera.
  static void AddMain(Object& object);

  float orthographicSize = 0;  ///< Half the height of the view, in world units.
  float aspect = 0;
  Color background = Color::Hex(0x2b160a);

  void FitScreen();
  /// Viewport points run from (0, 0) at the bottom left to (1, 1); these ignore depth and return z = 0.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec2 WorldToWindow(Vec3 world) const;
  Vec3 WindowToWorld(Vec2 window) const;
  /// From world units to window pixels.
  Matrix Projection() const;

 private:
  Vec2 HalfView() const { return {orthographicSize * aspect, orthographicSize}; }
};

inline constexpr int kCanvasLayer = 100;

/// Below it, places and sizes are design pixels, and things are drawn in hierarchy order whatever their z.
/// They have world positions like everything else, so a widget can be moved to a station and back.
class Canvas : public Component {
 public:
  /// Makes the object cover the screen and follow the camera, also when it is kept alive.
  static Canvas& AddToScreen(Object& object, int layer);
  /// Makes the object a panel in the world, at its own position, layer and depth.
  static Canvas& AddToWorld(Object& object);

 private:
  void OnCreate() override { Follow(); }
  void OnScreenChanged() override { Follow(); }
  void OnAnimate() override { Follow(); }
  void Follow();

  bool coversScreen = false;
};

}  // namespace zest
