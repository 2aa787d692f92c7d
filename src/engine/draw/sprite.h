// Pictures on the screen.
#pragma once

#include "engine/draw/renderer.h"

namespace zest {

/// How a picture shows less than all of itself.
enum class Fill { kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise, kAnticlockwise };

/// A picture at its own size, centred on its object. With no picture it draws nothing.
class Sprite : public Renderer {
 public:
  explicit Sprite(Picture picture = {}) : picture(picture) {}

  Picture picture;
  Vec2 offset{0};  ///< Design pixels.
  Plane plane = Plane::kXY;
  Fill fill = Fill::kFromLeft;  ///< The round ones start at the top.

  float FillAmount() const { return fillAmount; }
  /// Clamped to 0…1.
  void SetFillAmount(float amount);

  void Draw(const Brush& brush) const override;

 protected:
  /// Draws the picture `size` design pixels large; `borders` keep their size and the rest stretches.
  void DrawSized(const Brush& brush, Vec2 size, const Borders& borders) const;

 private:
  float fillAmount = 1;
};

/// A picture in its object's rectangle (at its own size if the object has none). One with slice borders is
/// stretched between them; any other keeps its proportions, as large as fits. It takes no taps.
class Image : public Sprite {
 public:
  enum class Fit { kInside, kStretch, kCover };

  explicit Image(Picture picture = {}, Fit fit = Fit::kInside) : Sprite(picture), fit(fit) {}

  Fit fit;

  void Draw(const Brush& brush) const override;
};

/// Its object's rectangle in one colour.
class Shade : public Renderer {
 public:
  explicit Shade(Color shade) { color = shade; }

  void Draw(const Brush& brush) const override;
};

}  // namespace zest
