// Things that the pointer can land on.
#pragma once

#include <functional>

#include "engine/draw/renderer.h"

namespace zest {

/// An unseen area in the drawing order. The front-most live one under the pointer takes the press, and every
/// live component of its object hears of it.
class TapTarget : public Renderer {
 public:
  /// In the object's own units.
  virtual Rect Area() const = 0;
  virtual Plane AreaPlane() const { return Plane::kXY; }
  /// False: it still stops the press, but nobody hears of it.
  virtual bool Responds() const;
  virtual bool Contains(Vec3 world) const;
  /// The upright box around its area, in the world.
  Rect WorldBounds() const;

  void Draw(const Brush&) const final {}

 private:
  Matrix AreaToWorld() const;
};

/// Where a thing in the world can be tapped, in its object's own units.
class Collider : public TapTarget {
 public:
  explicit Collider(Vec2 size, Vec2 offset = Vec2(0)) : size(size), offset(offset) {}

  Vec2 size;
  Vec2 offset;
  Plane plane = Plane::kXY;

  Rect Area() const override { return Rect::Around(offset, size); }
  Plane AreaPlane() const override { return plane; }
};

/// The base of widgets that take presses in their object's rectangle.
class Control : public TapTarget {
 public:
  bool interactable = true;

  Rect Area() const override;
  bool Responds() const override { return interactable && TapTarget::Responds(); }
};

/// Keeps presses from whatever is behind it.
class TapBlocker : public Control {
 public:
  TapBlocker() { interactable = false; }

  /// Points of the world at which a press goes through all the same.
  std::function<bool(Vec3)> letsThrough;

  bool Contains(Vec3 world) const override;
};

}  // namespace zest
