// The diner: burgers from the griddles, hot dogs from the rollers, cola and curly fries.
#include "scenes/kitchens/kitchens.h"

namespace zest {

// Both courses shift their food and dials from the cookware: the first starter cookware at (285,
// 78) has its food at (285, 70) and its dial at (345, 52). The side machine's dial lands at (627,
// 22), while its `work` keeps the default and comes out at (555, 32).
KitchenLayout FastfoodKitchen() {
  return {
      .restaurant = 2,
      .main = {.partBin = Vec2(-62, 331),
               .rawBin = Vec2(145, 331),
               .plates = {{-50, 74}, {-56, 159}, {-62, 244}},
               .cookware = {{120, 78}, {128, 160}, {136, 242}},
               .food = {0, -6},
               .dial = {60, -26}},
      .starter = {.partBin = Vec2(-232, 331),
                  .rawBin = Vec2(325, 331),
                  .plates = {{-200, 74}, {-214, 159}, {-228, 244}},
                  .cookware = {{285, 78}, {299, 160}, {313, 242}},
                  .food = {0, -8},
                  .dial = {60, -26}},
      .dressings = {{-360, 100}, {-370, 205}, {-380, 318}},
      .drinks = {.machine = {-552, 84}, .glasses = {{-618, 132}, {-552, 132}, {-486, 132}}},
      .side = {.machine = {555, 62}, .spots = {{480, 205}, {553, 205}, {626, 205}}, .dial = {72, -40}},
      .trash = {-560, 303},
  };
}

}  // namespace zest
