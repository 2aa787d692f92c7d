/*
 * Works out where pictures and plain rectangles lie in their object and hands them to the brush as
 * polygons. Sprite and Image choose a size and borders for DrawSized, which makes wedges around
 * the centre for a partial round fill and otherwise a grid of up to nine cells, cut to the filled
 * part. There, positions run from 0 to 1 from the top left until its corner helper turns them into
 * object units.
 */
#include "engine/draw/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace zest {
namespace {

/// One axis of a sliced picture: where its three bands begin and end, on the screen and in the picture, 0
/// to 1.
struct Bands {
  std::array<float, 4> drawn;
  std::array<float, 4> source;

  // A length of 200 from a source of 100, with borders of 20 and shrink 1, gives drawn 0, 0.1,
  // 0.9, 1 and source 0, 0.2, 0.8, 1.
  Bands(float length, float sourceLength, float first, float last, float shrink)
      : drawn{0, first * shrink / length, 1 - last * shrink / length, 1},
        source{0, first / sourceLength, 1 - last / sourceLength, 1} {}

  float SourceAt(int band, float at) const {
    // Divides by the band's drawn width, so a band without any must be skipped before this call.
    return Lerp(source[band], source[band + 1], (at - drawn[band]) / (drawn[band + 1] - drawn[band]));
  }
};

/// The part that a straight fill shows, 0 to 1 from the top left.
Rect FilledPart(Fill fill, float amount) {
  switch (fill) {
    case Fill::kFromRight: return {{1 - amount, 0}, {1, 1}};
    case Fill::kFromBottom: return {{0, 1 - amount}, {1, 1}};
    case Fill::kFromTop: return {{0, 0}, {1, amount}};
    // From the left. A round fill that is full comes here too and gets the whole picture.
    default: return {{0, 0}, {amount, 1}};
  }
}

/// Where a hand that has made `turns` from the top meets the picture's edge, 0 to 1 from the top left.
Vec2 EdgeAt(float turns, bool clockwise) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 hand(clockwise ? std::sin(angle) : -std::sin(angle), -std::cos(angle));
  // Dividing by the longer side stretches the hand to the edge: an eighth of a turn clockwise
  // becomes (1, -1), then (1, 0), the top right corner.
  return hand / std::max(std::abs(hand.x), std::abs(hand.y)) / 2.0f + 0.5f;
}

}  // namespace

// Not-a-number fails the comparison and becomes 0.
void Sprite::SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

void Sprite::Draw(const Brush& brush) const {
  if (picture) DrawSized(brush, picture.Size(), {});
}

void Sprite::DrawSized(const Brush& brush, Vec2 size, const Borders& borders) const {
  const Vec2 source = picture.Size();
  if (size.x <= 0 || size.y <= 0 || source.x <= 0) return;
  const auto corner = [&](Vec2 at, Vec2 uv) {
    // Centres the shape and turns y upwards: at size (100, 60) without offset, (0, 0) lands at
    // (-50, 30) design pixels.
    return Corner{InPlane(plane, (Vec2(at.x - 0.5f, 0.5f - at.y) * size + offset) * brush.UnitsPerPixel()),
                  uv};
  };

  if (fillAmount < 1 && (fill == Fill::kClockwise || fill == Fill::kAnticlockwise)) {
    constexpr float kEighth = 0.125f;
    // The picture's corners lie at odd eighths of a turn, so no wedge reaches around one. An
    // amount of 0.3 takes three wedges, the last from 0.25 to 0.3.
    for (int wedge = 0; wedge * kEighth < fillAmount; ++wedge) {
      const Vec2 from = EdgeAt(wedge * kEighth, fill == Fill::kClockwise);
      const Vec2 to = EdgeAt(std::min((wedge + 1) * kEighth, fillAmount), fill == Fill::kClockwise);
      brush.Polygon(picture, std::array{corner(Vec2(0.5f), Vec2(0.5f)), corner(from, from), corner(to, to)},
                    color);
    }
    return;
  }

  // Borders that do not fit shrink together, so that round corners stay round.
  const Vec2 room = size / glm::max(Vec2(borders.left + borders.right, borders.top + borders.bottom), size);
  // The tighter axis decides for both: a width of 30 with 20 on either side gives 0.75, and the
  // middle band vanishes.
  const float shrink = std::min(room.x, room.y);
  const Bands across(size.x, source.x, borders.left, borders.right, shrink);
  const Bands down(size.y, source.y, borders.top, borders.bottom, shrink);
  const Rect filled = FilledPart(fill, fillAmount);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell = filled.Intersection(
          {{across.drawn[column], down.drawn[row]}, {across.drawn[column + 1], down.drawn[row + 1]}});
      // Without borders, just the middle cell gets past this.
      if (cell.IsEmpty()) continue;
      const auto at = [&](float x, float y) {
        return corner({x, y}, {across.SourceAt(column, x), down.SourceAt(row, y)});
      };
      brush.Polygon(picture,
                    std::array{at(cell.low.x, cell.low.y), at(cell.high.x, cell.low.y),
                               at(cell.high.x, cell.high.y), at(cell.low.x, cell.high.y)},
                    color);
    }
  }
}

void Image::Draw(const Brush& brush) const {
  if (!picture) return;
  const auto& [own, borders] = picture.Info();
  const Vec2 box = object().RectSize();
  if (box == Vec2(0)) return DrawSized(brush, own, {});
  if (fit == Fit::kStretch || borders.left + borders.top + borders.right + borders.bottom > 0) {
    return DrawSized(brush, box, borders);
  }
  const Vec2 ratio = box / own;
  // A picture of (100, 50) in a box of (200, 200) has ratios 2 and 4: kInside draws it at (200,
  // 100), kCover at (400, 200), past the box's sides.
  DrawSized(brush, own * (fit == Fit::kCover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)), {});
}

void Shade::Draw(const Brush& brush) const {
  const Vec2 half = object().RectSize() * (brush.UnitsPerPixel() / 2);
  const std::array<Corner, 4> corners{{{{-half.x, half.y, 0}, {0, 0}},
                                       {{half.x, half.y, 0}, {1, 0}},
                                       {{half.x, -half.y, 0}, {1, 1}},
                                       {{-half.x, -half.y, 0}, {0, 1}}}};
  brush.Polygon({}, corners, color);
}

}  // namespace zest
