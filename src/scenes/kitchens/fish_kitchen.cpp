// The rooftop: fish from the pans, shrimps from the pots, iced tea and scallops.
#include "scenes/kitchens/kitchens.h"

namespace zest {

// Neither course sets `food`, so it sits at the cookware's centre, while the first main dial lands
// at (385, 56). The side machine relies on the layout's defaults: from (552, 58) its dial falls at
// (612, 8) and its work at (552, 28).
KitchenLayout FishKitchen() {
  return {
      .restaurant = 1,
      .main = {.partBin = Vec2(174, 329),
               .rawBin = Vec2(354, 329),
               .plates = {{160, 76}, {165, 158}, {170, 240}},
               .cookware = {{325, 76}, {335, 158}, {344, 240}},
               .dial = {60, -20}},
      .starter = {.partBin = Vec2(-207, 329),
                  .rawBin = Vec2(-376, 329),
                  .plates = {{-190, 76}, {-196, 158}, {-201, 240}},
                  .cookware = {{-345, 76}, {-355, 158}, {-366, 240}},
                  .dial = {60, -20}},
      .dressings = {{42, 130}, {44, 235}, {-70, 182}},
      .drinks = {.machine = {-548, 84}, .glasses = {{-613, 124}, {-548, 124}, {-483, 124}}},
      .side = {.machine = {552, 58}, .spots = {{473, 192}, {548, 192}, {623, 192}}},
      .trash = {-566, 300},
  };
}

}  // namespace zest
