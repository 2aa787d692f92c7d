/*
 * Fits the game into a window and converts between world, viewport and window coordinates. Resize
 * picks the design shape and the part of the window to draw in, and keeps both in the shared
 * `window`. FitScreen takes the camera's view from that shape, and Follow sizes and scales a
 * screen canvas from the shape and the camera. After a Resize, therefore, FitScreen has to run
 * before Follow for the canvas to match.
 */
#include "engine/scene/screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/static.h"

namespace zest {
namespace {

struct DesignShape {
  int deviceWidth, deviceHeight;
  // Of the picture, not the device: the wide phone has 1550 / 750 ≈ 2.07, while 2436 / 1125 ≈
  // 2.17.
  float aspect;
  float canvasHeight;
  float viewHalfHeight;
  float cameraHeight;  ///< The tablet's extra room is all at the top.
};

// The tablet's canvas height keeps its width at 1334: 1334 × 750 / 1096 ≈ 912.9, and times 1096 /
// 750 that is 1334 again.
constexpr std::array<DesignShape, 3> kShapes{{
    {1334, 750, 1334.0f / 750, 750, 5.05f, 0},
    {2436, 1125, 1550.0f / 750, 750, 5.05f, 0},
    {2048, 1536, 1096.0f / 750, 1334 * 750.0f / 1096, 6.14f, 1.06f},
}};
constexpr float kCameraDepth = -10;

struct Window {
  const DesignShape* design = kShapes.data();
  Vec2 size{1334, 750};
  Rect viewport{Vec2(0), size};
};

Static<Window> window;
Static<Ref<Camera>> mainCamera;

}  // namespace

int Screen::Width() { return window.design->deviceWidth; }
int Screen::Height() { return window.design->deviceHeight; }
Vec2 Screen::CanvasSize() { return Vec2(window.design->aspect, 1) * window.design->canvasHeight; }
Vec2 Screen::WindowSize() { return window.size; }
Rect Screen::Viewport() { return window.viewport; }

void Screen::Resize(Vec2 windowSize) {
  // At least one pixel each way keeps the divisions and the logarithm below finite.
  window.size = glm::max(windowSize, Vec2(1));
  const float aspect = window.size.x / window.size.y;
  // Logarithms compare ratios, so twice as wide is as far off as half as wide. A window of 1600 ×
  // 1000 is 0.106 from the phone and 0.091 from the tablet, which wins.
  window.design = &*std::ranges::min_element(
      kShapes, {}, [&](const DesignShape& each) { return std::abs(std::log(each.aspect / aspect)); });
  // The largest height at which the picture fits both ways. At 1600 × 1000 that is 1000, the size
  // is 1461 × 1000, and the left bar is 69 pixels.
  const float height = std::min(window.size.y, window.size.x / window.design->aspect);
  const Vec2 size = glm::max(glm::round(Vec2(window.design->aspect, 1) * height), Vec2(1));
  const Vec2 corner = glm::floor((window.size - size) / 2.0f);
  window.viewport = {corner, corner + size};
}

Camera& Camera::Main() { return *mainCamera; }

void Camera::AddMain(Object& object) {
  mainCamera = object.Add<Camera>();
  mainCamera->FitScreen();
}

void Camera::FitScreen() {
  orthographicSize = window.design->viewHalfHeight;
  aspect = window.design->aspect;
  object().localPosition = {0, window.design->cameraHeight, kCameraDepth};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  return {Vec2(world - object().Position()) / HalfView() / 2.0f + 0.5f, 0};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  return {Vec2(object().Position()) + (Vec2(viewport) - 0.5f) * 2.0f * HalfView(), 0};
}

Vec2 Camera::WorldToWindow(Vec3 world) const { return TransformPoint(Projection(), world); }

Vec3 Camera::WindowToWorld(Vec2 point) const {
  const Vec2 share = (point - window.viewport.low) / window.viewport.Size();
  // Window y runs down and viewport y runs up.
  return ViewportToWorld({share.x, 1 - share.y, 0});
}

Matrix Camera::Projection() const {
  // Pixels to a world unit: 750 pixels over a view 10.1 high make about 74.
  const Vec2 scale = window.viewport.Size() / HalfView() / 2.0f;
  const Matrix toCentre = glm::translate(Matrix(1), {window.viewport.Centre(), 0});
  // Read from right to left: the camera's position is taken off, the result is scaled with y
  // flipped, then moved to the viewport's centre.
  return glm::translate(glm::scale(toCentre, {scale.x, -scale.y, 1}), -object().Position());
}

Canvas& Canvas::AddToScreen(Object& object, int layer) {
  Canvas& canvas = AddToWorld(object.OnLayer(layer));
  canvas.coversScreen = true;
  // Follow does nothing until coversScreen is set, so the flag has to come first.
  canvas.Follow();
  return canvas;
}

Canvas& Canvas::AddToWorld(Object& object) {
  object.localScale *= object.UnitsPerPixel();
  object.isCanvas = true;
  return object.Add<Canvas>();
}

void Canvas::Follow() {
  if (!coversScreen || !mainCamera) return;
  Object& self = object();
  self.size = Screen::CanvasSize();
  self.localPosition = {Vec2(mainCamera->object().localPosition), 0};
  // On a phone a design pixel is 2 × 5.05 / 750 ≈ 0.0135 world units.
  self.Scaled(2 * mainCamera->orthographicSize / self.size.y);
}

}  // namespace zest
