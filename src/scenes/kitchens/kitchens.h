// The restaurants' scenes: each is a layout handed to one builder.
#pragma once

#include "scenes/kitchens/kitchen_layout.h"

namespace zest {

KitchenLayout DumplingsKitchen();
KitchenLayout FishKitchen();
KitchenLayout FastfoodKitchen();
KitchenLayout PizzaKitchen();
KitchenLayout BistroKitchen();
KitchenLayout IndianKitchen();
KitchenLayout NuggetsKitchen();
KitchenLayout IceCreamKitchen();
KitchenLayout DonutKitchen();

std::vector<KitchenLayout> AllKitchens();

/// Registers every restaurant's scene, its materials and its dish templates.
void RegisterKitchens();

}  // namespace zest
