// Vectors, colours and rectangles.
#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zest {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Matrix = glm::mat4;

/// Design pixels in one world unit, on every screen shape.
inline constexpr float kPixelsPerUnit = 750.0f / 10.1f;

/// Straight (not premultiplied) colour, each part from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle, from its lowest to its highest coordinates.
struct Rect {
  Vec2 low{0};
  Vec2 high{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 Size() const { return high - low; }
  Vec2 Centre() const { return (low + high) / 2.0f; }
  bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
  bool Contains(Vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
  Rect Intersection(const Rect& other) const;
  /// The upright box around this rectangle once it has been placed by `matrix`.
  Rect Transformed(const Matrix& matrix) const;
  bool operator==(const Rect&) const = default;
};

inline Vec3 TransformPoint(const Matrix& matrix, Vec3 point) { return matrix * glm::vec4(point, 1); }

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace zest
