// The beach bar: nuggets from four fryers, four toppings, slush and popcorn.
#include "scenes/kitchens/kitchens.h"

namespace zest {

KitchenLayout NuggetsKitchen() {
  return {
      .restaurant = 6,
      .main = {.rawBin = Vec2(230, 315),
               .plates = {{-260, 100}, {-105, 100}, {-275, 198}, {-110, 198}},
               .cookware = {{130, 95}, {285, 95}, {140, 200}, {300, 200}}},
      .dressings = {{-350, 312}, {-240, 312}, {-130, 312}, {-25, 312}},
      .drinks = {.machine = {-550, 75}, .glasses = {{-615, 115}, {-550, 115}, {-485, 115}}},
      .side = {.machine = {550, 60}, .spots = {{470, 205}, {545, 205}, {620, 205}}, .work = {0, -22}},
      .trash = {-560, 300},
  };
}

}  // namespace zest
