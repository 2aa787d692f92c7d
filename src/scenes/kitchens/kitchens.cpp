/*
 * Turns each restaurant's layout into a registered scene, entering its materials and dish
 * templates first. The kitchen itself is built only when the scene's callback runs.
 */
#include "scenes/kitchens/kitchens.h"

#include "progression/map/res_scene_controler.h"
#include "scenes/kitchens/builder/kitchen_builder.h"

namespace zest {

std::vector<KitchenLayout> AllKitchens() {
  return {
      DumplingsKitchen(), FishKitchen(),    FastfoodKitchen(), PizzaKitchen(), BistroKitchen(),
      IndianKitchen(),    NuggetsKitchen(), IceCreamKitchen(), DonutKitchen(),
  };
}

void RegisterKitchens() {
  for (const KitchenLayout& layout : AllKitchens()) {
    RegisterMaterials(layout.restaurant);
    RegisterDishTemplates(layout.restaurant);
    // The callback keeps its own copy of the layout, because the list being looped over is a
    // temporary that ends with the loop.
    Scenes::Register(std::string(ResSceneControler::resSceneNames.at(layout.restaurant)),
                     [layout](Scene& scene) { BuildKitchen(scene, layout); },
                     {std::string(KitchenSheet(layout.restaurant)), "customers", "stations"});
  }
}

}  // namespace zest
