// A text as pixels: coloured letters on their ink outline.
#pragma once

#include "platform/drawing/fonts.h"
#include "platform/drawing/pixels.h"

namespace zest {

struct Lettering {
  PremultipliedBitmap bitmap;  ///< Has no pixels if there is nothing to see.
  Vec2 corner{0};              ///< Of the bitmap's top left, in its own pixels from the centre of the box.
};

/// `scale` is the bitmap's pixels to a design pixel.
Lettering Letter(Fonts& fonts, const TextDraw& draw, float scale);

}  // namespace zest
