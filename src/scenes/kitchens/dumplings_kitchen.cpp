// The night market: stir-fry from the woks, dumplings from the steamers, bubble tea and spring rolls.
#include "scenes/kitchens/kitchens.h"

namespace zest {

KitchenLayout DumplingsKitchen() {
  return {
      .restaurant = 0,
      // No bin for the main part: a bowl that held only that could be neither finished nor thrown away.
      .main = {.rawBin = Vec2(-104, 329),
               .plates = {{-350, 76}, {-360, 158}, {-371, 240}},
               .cookware = {{-95, 76}, {-98, 158}, {-101, 240}},
               .dial = {60, -20}},
      .starter = {.partBin = Vec2(245, 329),
                  .rawBin = Vec2(78, 329),
                  .plates = {{225, 76}, {232, 158}, {238, 240}},
                  .cookware = {{72, 76}, {74, 158}, {76, 240}},
                  .dial = {60, -20}},
      .dressings = {{-230, 130}, {-238, 235}, {362, 182}},
      .drinks = {.machine = {548, 84}, .glasses = {{483, 124}, {548, 124}, {613, 124}}},
      .side = {.machine = {-552, 58}, .spots = {{-625, 192}, {-555, 192}, {-485, 192}}},
      .trash = {566, 300},
  };
}

}  // namespace zest
