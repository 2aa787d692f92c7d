// The cafe: steak from the griddles, chicken from the grills, coffee and fries.
#include "scenes/kitchens/kitchens.h"

namespace zest {

// The order within each list matters, because BuildCourses numbers by it: the dressing at {25,
// 130} gets ID 1 and the one at {-243, 235} ID 4. A dial is an offset from its cookware, so the
// main course's first dial is at {160 + 60, 76 - 20} = {220, 56}.
KitchenLayout BistroKitchen() {
  return {
      .restaurant = 4,
      .main = {.partBin = Vec2(-114, 329),
               .rawBin = Vec2(174, 329),
               .plates = {{-105, 76}, {-108, 158}, {-111, 240}},
               .cookware = {{160, 76}, {165, 158}, {170, 240}},
               .dial = {60, -20}},
      .starter = {.partBin = Vec2(-380, 329),
                  .rawBin = Vec2(354, 329),
                  .plates = {{-352, 76}, {-361, 158}, {-370, 240}},
                  .cookware = {{325, 76}, {335, 158}, {344, 240}},
                  .dial = {60, -20}},
      .dressings = {{25, 130}, {26, 235}, {-235, 130}, {-243, 235}},
      .drinks = {.machine = {548, 84}, .glasses = {{483, 124}, {548, 124}, {613, 124}}},
      .side = {.machine = {-552, 58}, .spots = {{-625, 192}, {-555, 192}, {-485, 192}}},
      .trash = {566, 300},
  };
}

}  // namespace zest
