/*
 * Turns the object trees into a sorted list of renderers and records that list into a frame. Visit
 * goes down from each root, handing every child its own copy of the state gathered so far, and
 * adds an entry for each live renderer. Collect sorts these entries, and Record gives each visible
 * one a Brush to draw with.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/scene/screen.h"

namespace zest {
namespace {

/// Depths closer than this are one depth, so that the rounding of a turned parent decides no order.
constexpr float kDepthStep = 1e-4f;

}  // namespace

std::vector<DrawOrder::Entry> DrawOrder::Collect() {
  const Camera& camera = Camera::Main();
  const Rect view{camera.ViewportToWorld(Vec3(0)), camera.ViewportToWorld(Vec3(1))};
  std::vector<Entry> entries;
  for (const Object* root : World::Current().Roots()) {
    Visit(*root, {nullptr, Matrix(1), view, 0, 0, 1, 1 / kPixelsPerUnit}, false, entries);
  }
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
    // Lower layers come first, then greater depths. The sort is stable, so ties keep the order of
    // the walk and a child covers its parent.
    return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
  });
  return entries;
}

void DrawOrder::Visit(const Object& object, Entry state, bool inCanvas, std::vector<Entry>& entries) {
  if (!object.IsActive()) return;
  const Wobble& wobble = object.wobble;
  state.toWorld *= object.MatrixWithScale((object.localScale + wobble.scale) * wobble.squeeze);
  // Added to the translation column, so the shift is in world units, whatever the object's scale
  // or rotation.
  state.toWorld[3] += glm::vec4(Vec2(wobble.position), 0, 0);
  state.layer = object.layer.value_or(state.layer);
  state.opacity *= object.opacity;
  // Depths of 0.50003 and 0.49998 both round to 5000 and tie. Below a canvas the canvas's own
  // depth is kept.
  if (!inCanvas) state.depth = std::round(state.toWorld[3].z / kDepthStep);
  if (object.isCanvas) state.unitsPerPixel = 1;

  for (Renderer* renderer : object.renderers) {
    state.renderer = renderer;
    if (renderer->IsLive()) entries.push_back(state);
  }
  if (object.clipsChildren) {
    // The object's own renderers were added above with the inherited clip; this one narrows only
    // its children, which are skipped if nothing is left.
    const Rect own = Rect::Around(Vec2(0), object.RectSize() * state.unitsPerPixel);
    state.clip = state.clip.Intersection(own.Transformed(state.toWorld));
    if (state.clip.IsEmpty()) return;
  }
  for (const Object* child : object.children()) Visit(*child, state, inCanvas || object.isCanvas, entries);
}

void DrawOrder::Record(DrawList& frame, float magnification) {
  const Camera& camera = Camera::Main();
  const Matrix magnify = glm::scale(Matrix(1), Vec3(magnification));
  const Matrix projection = magnify * camera.Projection();
  frame.windowSize = Screen::WindowSize() * magnification;
  frame.viewport = Screen::Viewport().Transformed(magnify);
  frame.scale = frame.viewport.Size().y / Screen::CanvasSize().y;
  frame.background = camera.background;
  frame.vertices.clear();
  frame.commands.clear();

  for (const Entry& entry : Collect()) {
    if (entry.opacity * entry.renderer->color.a <= 0) continue;
    const Rect clip = entry.clip.Transformed(projection);
    const Rect wholePixels = Rect{glm::round(clip.low), glm::round(clip.high)}.Intersection(frame.viewport);
    entry.renderer->Draw(
        Brush(frame, projection, entry.toWorld, wholePixels, entry.opacity, entry.unitsPerPixel));
  }
}

}  // namespace zest
