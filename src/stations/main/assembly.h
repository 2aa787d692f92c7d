// The order in which a restaurant's dishes are put together.
#pragma once

#include "stations/common/station.h"

namespace zest {

enum class Assembly {
  kPartFirst,    ///< The bin's part goes on the plate, then the cooked item.
  kCookedFirst,  ///< The cooked item, then the bin's part on top.
  kCookedAlone,  ///< The cooked item makes the whole dish.
};

constexpr Assembly AssemblyOf(int restaurant, Course course) {
  switch (restaurant) {
    case 0: return course == Course::kMain ? Assembly::kCookedAlone : Assembly::kPartFirst;
    case 4: return Assembly::kCookedFirst;
    case 6:
    case 7: return Assembly::kCookedAlone;
    default: return Assembly::kPartFirst;
  }
}

/// The restaurant that has one dish, "C", in place of a main dish and a starter. Its parts have ids of their
/// own: the cooked food, then one for each topping.
inline constexpr int kOneDishRestaurant = 6;
inline constexpr std::string_view kOneDishCode = "C";
inline constexpr int kOneDishBasePart = 2;

}  // namespace zest
