// The restaurants' scenes: each is a layout handed to one builder.
#pragma once

#include "scenes/kitchens/kitchen_layout.h"

namespace zest {

KitchenLayout DumplingsKitchen();
KitchenLayout FishKitchen();
KitchenLayout BistroKitchen();
KitchenLayout IndianKitchen();
KitchenLayout DonutKitchen();
KitchenLayout PizzaKitchen();
KitchenLayout FastfoodKitchen();
KitchenLayout IceCreamKitchen();
KitchenLayout NuggetsKitchen();

std::vector<KitchenLayout> AllKitchens();

/// Registers every restaurant's scene and its dish templates.
void RegisterKitchens();

}  // namespace zest
