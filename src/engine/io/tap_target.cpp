/*
 * Tests points of the world against flat areas that lie in a plane of their object. AreaToWorld
 * joins the plane to the object's matrix, and both the exact test and the upright box build on it.
 */
#include "engine/io/tap_target.h"

#include <cmath>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace zest {

bool TapTarget::Responds() const {
  // One ancestor that refuses presses silences everything below it.
  for (const Object* each = &object(); each; each = each->parent()) {
    if (!each->takesPresses) return false;
  }
  return true;
}

bool TapTarget::Contains(Vec3 world) const {
  constexpr float kLeastArea = 1e-9f;
  const Matrix toWorld = AreaToWorld();
  const glm::mat2 flat(toWorld);
  // An area seen edge-on or scaled to nothing has no usable inverse, so no point hits it.
  if (std::abs(glm::determinant(flat)) < kLeastArea) return false;
  return Area().Contains(glm::inverse(flat) * (Vec2(world) - Vec2(toWorld[3])));
}

Rect TapTarget::WorldBounds() const { return Area().Transformed(AreaToWorld()); }

Matrix TapTarget::AreaToWorld() const {
  Matrix intoPlane(1);
  intoPlane[0] = glm::vec4(InPlane(AreaPlane(), {1, 0}), 0);
  intoPlane[1] = glm::vec4(InPlane(AreaPlane(), {0, 1}), 0);
  return object().WorldMatrix() * intoPlane;
}

Rect Control::Area() const { return Rect::Around(Vec2(0), object().RectSize() * object().UnitsPerPixel()); }

bool TapBlocker::Contains(Vec3 world) const {
  return Control::Contains(world) && !(letsThrough && letsThrough(world));
}

}  // namespace zest
