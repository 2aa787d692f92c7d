/*
 * Clips rectangles against each other and finds the upright box around a transformed one.
 */
#include "engine/core/math.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace zest {

// Rectangles that lie apart give one with high below low, which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const {
  return {glm::max(low, other.low), glm::min(high, other.high)};
}

Rect Rect::Transformed(const Matrix& matrix) const {
  const Vec2 first = TransformPoint(matrix, {low, 0});
  Rect box{first, first};
  for (const Vec2 corner : {high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    const Vec2 placed = TransformPoint(matrix, {corner, 0});
    box = {glm::min(box.low, placed), glm::max(box.high, placed)};
  }
  return box;
}

}  // namespace zest
