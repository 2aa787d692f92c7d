// The palace terrace: samosas from the woks, pav bhaji from the griddles, chai and laddoos.
#include "scenes/kitchens/kitchens.h"

namespace zest {

// Four dressings stand in two pairs, either side of the starter plates; the third entry, (375,
// 130), is `dressingID` 3, so their order matters. Starter cookware is on the far left but its
// plates are on the right, beyond the main course's stations.
KitchenLayout IndianKitchen() {
  return {
      .restaurant = 5,
      .main = {.partBin = Vec2(-16, 329),
               .rawBin = Vec2(-194, 329),
               .plates = {{-15, 76}, {-15, 158}, {-16, 240}},
               .cookware = {{-178, 76}, {-183, 158}, {-189, 240}},
               .dial = {60, -20}},
      .starter = {.partBin = Vec2(262, 329),
                  .rawBin = Vec2(-371, 329),
                  .plates = {{240, 76}, {247, 158}, {254, 240}},
                  .cookware = {{-340, 76}, {-350, 158}, {-360, 240}},
                  .dial = {60, -20}},
      .dressings = {{114, 130}, {118, 235}, {375, 130}, {388, 235}},
      .drinks = {.machine = {-548, 84}, .glasses = {{-613, 124}, {-548, 124}, {-483, 124}}},
      .side = {.machine = {552, 58}, .spots = {{473, 192}, {548, 192}, {623, 192}}},
      .trash = {-566, 300},
  };
}

}  // namespace zest
