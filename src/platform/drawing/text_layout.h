// Breaks a text into lines and shrinks it until it fits its box, alike in a window of any size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/fonts.h"

namespace zest {

/// Lengths are in design pixels.
struct TextLayout {
  /// From one baseline to the next, in ems.
  static constexpr float kLinePitch = 1.2f;

  std::vector<std::string> lines;
  float size = 0;   ///< The em.
  float width = 0;  ///< Of the longest line, with its outline.

  float Height() const { return static_cast<float>(lines.size()) * kLinePitch * size; }
};

/// At the style's full size. Characters that the font lacks are left out. A width of 0 is no limit.
TextLayout WrapText(Fonts& fonts, std::string_view text, const TextStyle& style, float width);
/// At the largest size, up to the style's, at which it fits the box.
TextLayout FitText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace zest
