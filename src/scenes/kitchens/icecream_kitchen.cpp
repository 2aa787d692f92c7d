// The hall of ice: shakes from the blenders, curls from the cold plates, orangeade and lollies.
#include "scenes/kitchens/kitchens.h"

namespace zest {

KitchenLayout IceCreamKitchen() {
  return {
      .restaurant = 7,
      .main = {.rawBin = Vec2(-365, 322),
               .plates = {{-105, 196}, {-210, 196}, {-315, 196}},
               .cookware = {{-110, 90}, {-225, 90}, {-340, 90}},
               .dial = {42, -38}},
      .starter = {.rawBin = Vec2(315, 322),
                  .plates = {{70, 196}, {185, 196}, {300, 196}},
                  .cookware = {{50, 94}, {190, 94}, {330, 94}},
                  .food = {0, -4}},
      .dressings = {{-225, 325}, {-110, 325}, {60, 325}, {175, 325}},
      .drinks = {.machine = {-552, 84}, .glasses = {{-618, 132}, {-552, 132}, {-486, 132}}},
      .side = {.machine = {555, 66},
               .spots = {{480, 209}, {553, 209}, {626, 209}},
               .dial = {76, -36},
               .work = {0, 2}},
      .trash = {-560, 305},
  };
}

}  // namespace zest
