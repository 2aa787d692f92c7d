/*
 * Turns shapes into window-space vertices and draw commands at the end of a DrawList. Polygon and
 * Billboard differ in the matrix they hand to Emit, which splits, culls and batches; Text adds a
 * command of its own. Commands keep the order of the calls, so whatever lies behind must be drawn
 * first.
 */
#include "engine/draw/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace zest {

// The frame and worldToWindow are kept by reference and must outlive the brush.
Brush::Brush(DrawList& frame, const Matrix& worldToWindow, const Matrix& objectToWorld, Rect clip,
             float opacity, float unitsPerPixel)
    : frame(frame),
      worldToWindow(worldToWindow),
      objectToWindow(worldToWindow * objectToWorld),
      clip(clip),
      opacity(opacity),
      unitsPerPixel(unitsPerPixel) {}

void Brush::Polygon(Picture picture, std::span<const Corner> corners, Color color) const {
  Emit(picture, corners, color, objectToWindow);
}

void Brush::Billboard(Picture picture, Vec3 centre, Vec2 size, float degrees, Color color) const {
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  // Half the width and half the height as turned vectors: size (4, 2) at 90 degrees gives right
  // (0, 2, 0) and up (-1, 0, 0).
  const Vec3 right = Vec3(cosine, sine, 0) * (size.x / 2);
  const Vec3 up = Vec3(-sine, cosine, 0) * (size.y / 2);
  const std::array<Corner, 4> corners{{{centre - right + up, {0, 0}},
                                       {centre + right + up, {1, 0}},
                                       {centre + right - up, {1, 1}},
                                       {centre - right - up, {0, 1}}}};
  Emit(picture, corners, color, worldToWindow);
}

void Brush::Text(std::string_view text, const TextStyle& style, Vec2 box, Color tint) const {
  const Rect covered = Rect::Around(Vec2(0), box * unitsPerPixel).Transformed(objectToWindow);
  if (text.empty() || covered.Intersection(clip).IsEmpty()) return;
  // The box's y runs down and the object's runs up, hence the minus. The command holds a view, so
  // the string must live until the frame has been drawn.
  frame.commands.push_back({clip, TextDraw{text, style, box, tint.WithAlpha(std::min(tint.a * opacity, 1.0f)),
                                           Vec2(objectToWindow[3]), Vec2(objectToWindow[0]) * unitsPerPixel,
                                           Vec2(objectToWindow[1]) * -unitsPerPixel}});
}

void Brush::Emit(Picture picture, std::span<const Corner> corners, Color color,
                 const Matrix& toWindow) const {
  // An empty picture passes, as plain colour. A missing one has size zero, and asking for its size
  // reports it.
  if (picture && picture.Size() == Vec2(0)) return;
  if (corners.size() < 3) return;
  color.a = std::clamp(color.a * opacity, 0.0f, 1.0f);

  const auto first = static_cast<std::uint32_t>(frame.vertices.size());
  const Vec2 start = TransformPoint(toWindow, corners[0].position);
  Rect covered{start, start};
  // A fan around the first corner, which is why the polygon must be convex: four corners give
  // triangles 0-1-2 and 0-2-3, six vertices.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    for (const Corner& corner : {corners[0], corners[i - 1], corners[i]}) {
      const Vec2 point = TransformPoint(toWindow, corner.position);
      covered = {glm::min(covered.low, point), glm::max(covered.high, point)};
      frame.vertices.push_back({point, corner.uv, color});
    }
  }
  if (covered.Intersection(clip).IsEmpty()) return frame.vertices.resize(first);

  const auto count = static_cast<std::uint32_t>(frame.vertices.size()) - first;
  auto* last = frame.commands.empty() ? nullptr : std::get_if<PictureDraw>(&frame.commands.back().what);
  // Joining none but the last command keeps the drawing order. Its vertices end where the new ones
  // begin, as culled shapes have taken theirs back.
  if (last && last->pictureId == picture.id() && frame.commands.back().clip == clip) {
    last->vertexCount += count;
  } else {
    frame.commands.push_back({clip, PictureDraw{picture.id(), picture.name(), first, count}});
  }
}

}  // namespace zest
