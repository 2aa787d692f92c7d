// The base of whatever is drawn or takes taps.
#pragma once

#include <span>

#include "engine/core/object.h"
#include "engine/draw/picture.h"

namespace zest {

/// A point of a picture: where it is in its object, and where in the picture (from the top left).
struct Corner {
  Vec3 position;
  Vec2 uv;
};

/// Adds one renderer's shapes to the frame.
class Brush {
 public:
  Brush(DrawList& frame, const Matrix& worldToWindow, const Matrix& objectToWorld, Rect clip, float opacity,
        float unitsPerPixel);

  /// The object's own units in one design pixel.
  float UnitsPerPixel() const { return unitsPerPixel; }
  /// A convex polygon in the object's own space.
  void Polygon(Picture picture, std::span<const Corner> corners, Color color) const;
  /// A whole picture that faces the camera, around a point of the world, `size` world units large.
  void Billboard(Picture picture, Vec3 centre, Vec2 size, float degrees, Color color) const;
  void Text(std::string_view text, const TextStyle& style, Vec2 box, Color tint) const;

 private:
  void Emit(Picture picture, std::span<const Corner> corners, Color color, const Matrix& toWindow) const;

  DrawList& frame;
  const Matrix& worldToWindow;
  Matrix objectToWindow;
  Rect clip;
  float opacity;
  float unitsPerPixel;
};

/// Drawn while it is live: by layer, then from far to near, then in hierarchy order. Taps use the same order.
class Renderer : public Component {
 public:
  Color color = kWhite;

  virtual void Draw(const Brush& brush) const = 0;
};

/// Which of its object's planes a flat thing lies in.
enum class Plane {
  kXY,
  kXZ,  ///< Faces the camera, upright, once the object is turned by (90, 180, 0).
};

inline Vec3 InPlane(Plane plane, Vec2 point) {
  return plane == Plane::kXY ? Vec3(point, 0) : Vec3(-point.x, 0, -point.y);
}

}  // namespace zest
