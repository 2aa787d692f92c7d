// The names of the objects that lie on the pizza restaurant's slots.
//
// A base has neither "M" nor "A" in its name. A complete dish is named after its order code, and a pizza with
// toppings has a suffix until it is baked.
#pragma once

#include <string_view>

#include "stations/common/station.h"

namespace zest::Pizza {

inline constexpr int kRestaurant = 3;
inline constexpr std::string_view kRawSuffix = "-Raw";

// The templates that are not named after their code.
inline constexpr std::string_view kPlainBaked = "3_C";
inline constexpr std::string_view kLasagneInOven = "4_P", kLasagneBakedInOven = "4_P_C",
                                  kLasagneBaked = "4_C";

/// The local scale of a pizza's slot while it lies in an oven.
inline constexpr Vec3 kScaleInOven{1.5f, 0.7f, 0.2f};
inline constexpr Bounce kBounce{0.01f};

constexpr std::string_view OvenTag(Course course) {
  return course == Course::kMain ? "BigOven" : "SmallOven";
}

}  // namespace zest::Pizza
