#include "platform/drawing/lettering.h"

#include <algorithm>
#include <climits>

#include <glm/common.hpp>

#include "platform/drawing/text_layout.h"

namespace zest {
namespace {

using Point = glm::ivec2;

/// Half the height of a capital, in ems. A line is centred on its capitals, which is how the eye reads it.
constexpr float kHalfCapital = 0.36f;

/// The letters, or the outline, of one line.
struct Stamp {
  Handle<SDL_Surface, SDL_FreeSurface> shape;
  Point corner;
  Color color;

  Point Size() const { return {shape->w, shape->h}; }
};

/// Where something of `length` starts, from the centre of `room`. Both alignments run start, middle, end.
template <class Alignment>
float AlignedStart(Alignment alignment, float length, float room) {
  return (room - length) * static_cast<float>(alignment) / 2 - room / 2;
}

Stamp MakeStamp(TTF_Font* font, const std::string& line, Color color) {
  return {
      decltype(Stamp::shape)(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})), {}, color};
}

/// Outlines come first, so that none covers the letters of the line above.
std::vector<Stamp> Stamps(Fonts& fonts, const TextDraw& draw, float scale) {
  const TextStyle& style = draw.style;
  const TextLayout layout = FitText(fonts, draw.text, style, draw.box);
  const float size = layout.size * scale;
  const int outline =
      style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * size / style.size))) : 0;
  const float pitch = TextLayout::kLinePitch * size;
  float baseline = AlignedStart(style.verticalAlign, layout.Height(), draw.box.y) * scale - pitch / 2 +
                   kHalfCapital * size;

  std::vector<Stamp> stamps;
  for (const std::string& line : layout.lines) {
    baseline += pitch;
    TTF_Font* font = fonts.Open(style.font, size);
    Stamp letters = MakeStamp(font, line, style.color);
    if (!letters.shape) continue;
    const float left =
        AlignedStart(style.align, static_cast<float>(letters.shape->w + 2 * outline), draw.box.x * scale);
    letters.corner = {std::lround(left) + outline, std::lround(baseline) - TTF_FontAscent(font)};
    if (outline > 0) {
      Stamp ink = MakeStamp(fonts.Open(style.font, size, outline), line, style.outlineColor);
      ink.corner = letters.corner - outline;
      if (ink.shape) stamps.insert(stamps.begin(), std::move(ink));
    }
    stamps.push_back(std::move(letters));
  }
  return stamps;
}

void Press(const Stamp& stamp, Point corner, PremultipliedBitmap& bitmap) {
  const float paint[kBytesPerPixel] = {stamp.color.r * 255, stamp.color.g * 255, stamp.color.b * 255, 255};
  for (int y = 0; y < stamp.shape->h; ++y) {
    const auto* row =
        static_cast<const Uint32*>(stamp.shape->pixels) + y * stamp.shape->pitch / kBytesPerPixel;
    std::uint8_t* pixel = &bitmap.pixels[((corner.y + y) * bitmap.width + corner.x) * kBytesPerPixel];
    for (int x = 0; x < stamp.shape->w; ++x, pixel += kBytesPerPixel) {
      const float cover = static_cast<float>(row[x] >> stamp.shape->format->Ashift) / 255 * stamp.color.a;
      if (cover <= 0) continue;
      for (int part = 0; part < kBytesPerPixel; ++part) {
        pixel[part] =
            static_cast<std::uint8_t>(std::clamp(Lerp<float>(pixel[part], paint[part], cover), 0.0f, 255.0f));
      }
    }
  }
}

}  // namespace

Lettering Letter(Fonts& fonts, const TextDraw& draw, float scale) {
  if (draw.style.size <= 0) return {};
  const std::vector<Stamp> stamps = Stamps(fonts, draw, scale);
  if (stamps.empty()) return {};

  // A clear margin keeps the edges smooth when the text is turned or scaled.
  Point low(INT_MAX), high(INT_MIN);
  for (const Stamp& stamp : stamps) {
    low = glm::min(low, stamp.corner - 1);
    high = glm::max(high, stamp.corner + stamp.Size() + 1);
  }
  Lettering lettering{{BlankBitmap(high.x - low.x, high.y - low.y)}, low};
  for (const Stamp& stamp : stamps) Press(stamp, stamp.corner - low, lettering.bitmap);
  return lettering;
}

}  // namespace zest
