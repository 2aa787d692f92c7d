// The name of one restaurant's row in a family of components.
#pragma once

namespace zest {

/// `using DrinkTapHandler_6 = OfRestaurant<DrinkGlass, 6>;` is the glass that follows restaurant 6's rules.
template <class Family, int kRestaurant>
class OfRestaurant : public Family {
 public:
  OfRestaurant() : Family(kRestaurant) {}
};

}  // namespace zest
