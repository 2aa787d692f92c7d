// The pizza restaurant's bins: one lays a base on an empty slot, the other makes a whole raw dish of it.
#pragma once

#include <vector>

#include "stations/main/ingredient_bin.h"
#include "stations/main/pizza/pizza_slot.h"

namespace zest {

class MainIngredientsHandler_3 : public Bin {
 public:
  MainIngredientsHandler_3() : Bin(Pizza::kRestaurant) {}

  std::vector<Template> ingredientsArray;  ///< By `factoryID` - 1.
  /// The slots, in the order in which they are filled.
  std::vector<Ref<Object>> ingredientsPlacement;

 private:
  void OnPress() override;
  void placeIngredient();
  IngredientTapHandler_3* FindSlot() const;
  void Fill(IngredientTapHandler_3& slot) const;
};

}  // namespace zest
