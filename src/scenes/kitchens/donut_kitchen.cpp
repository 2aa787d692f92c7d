// The patisserie: boxed donuts, waffles, cocoa, and churros that need their glaze.
#include "scenes/kitchens/kitchens.h"

namespace zest {

// Offsets add to the machine or cookware they belong to: the first main cookware at (160, 72) has
// its food at (160, 64) and its dial at (216, 44). The third main plate sits midway between the
// first two, at x = (-128 + 8) / 2 = -60. The starter sets no `food`, so its food stays centred.
KitchenLayout DonutKitchen() {
  return {
      .restaurant = 8,
      .main = {.partBin = Vec2(-60, 329),
               .rawBin = Vec2(150, 329),
               .plates = {{-128, 104}, {8, 104}, {-60, 212}},
               .cookware = {{160, 72}, {166, 157}, {172, 242}},
               .food = {0, -8},
               .dial = {56, -28}},
      .starter = {.partBin = Vec2(-225, 331),
                  .rawBin = Vec2(325, 329),
                  .plates = {{-275, 66}, {-262, 155}, {-249, 244}},
                  .cookware = {{316, 70}, {326, 155}, {336, 240}},
                  .dial = {56, -28}},
      .dressings = {{-388, 120}, {-388, 222}, {-388, 324}},
      .drinks = {.machine = {-552, 84}, .glasses = {{-618, 132}, {-552, 132}, {-486, 132}}},
      .side = {.machine = {555, 62},
               .spots = {{480, 205}, {553, 205}, {626, 205}},
               .work = {0, 8},
               .glaze = Vec2(553, 318)},
      .trash = {-560, 305},
  };
}

}  // namespace zest
