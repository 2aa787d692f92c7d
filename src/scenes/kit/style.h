// The house colours and letters.
#pragma once

#include "engine/host/painter.h"

namespace zest::Kit {

inline constexpr Color kInk = Color::Hex(0x4a2511);
inline constexpr Color kSoftInk = Color::Hex(0x94643a);
inline constexpr Color kCream = Color::Hex(0xfff5de);
inline constexpr Color kGold = Color::Hex(0xffdd45);
inline constexpr Color kTomato = Color::Hex(0xe03c30);
inline constexpr Color kLeaf = Color::Hex(0x3f9718);
/// What lies over the game behind a popup.
inline constexpr Color kDim = Color::Hex(0x1c0d05, 0.68f);

/// Green goes on, orange spends or upgrades, blue is a side road, red gives up, purple is for gems.
enum class Tint { kGreen, kOrange, kBlue, kRed, kPurple, kGrey };

/// One line with an ink edge, which reads on anything: titles, buttons, amounts.
constexpr TextStyle Outlined(float size, Color color = kWhite) {
  return {.size = size, .color = color, .outline = 1.5f + size / 14, .wraps = false};
}

/// One heavy line on cream.
constexpr TextStyle Heading(float size, Color color = kInk) {
  return {.size = size, .color = color, .wraps = false};
}

/// Sentences on cream; they wrap.
constexpr TextStyle Body(float size, Color color = kInk) {
  return {.font = Font::kBold, .size = size, .color = color};
}

constexpr TextStyle Aligned(TextStyle style, Align align) {
  style.align = align;
  return style;
}

}  // namespace zest::Kit
