// The three kinds of screen that the scenes are laid out for, told apart by their proportions.
#pragma once

#include <optional>
#include <string_view>

namespace zest::DeviceKind {

inline constexpr std::string_view kPhone = "iphone";
inline constexpr std::string_view kWidePhone = "iphoneX";
inline constexpr std::string_view kTablet = "ipad";

/// From the screen's pixels. Nothing if it is none of 4:3, about 19.5:9, 16:9 and 3:2.
constexpr std::optional<std::string_view> Of(int width, int height) {
  const double wideUnits = width / 19.5;
  const int heightUnits = height / 9;
  if (width / 4 == height / 3) return kTablet;
  if (wideUnits <= heightUnits && wideUnits > heightUnits - 2) return kWidePhone;
  if (width / 16 == heightUnits || width / 3 == height / 2) return kPhone;
  return std::nullopt;
}

}  // namespace zest::DeviceKind
