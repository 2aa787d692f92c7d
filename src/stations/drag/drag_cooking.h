// Food that darkens as it cooks and then burns, and the cookware that it lies on.
#pragma once

#include "engine/core/object.h"

namespace zest {

class CookingWareHandler : public Component {
 public:
  bool isCookingWareEmpty = true;
};

/// On a child of the cookware that has a Sprite and is named after its ingredient kind, as "Dish3(copy)" is.
/// A tap clears it away once it has burnt.
class IngredientsCookHandler : public Component {
 public:
  float cookingTime = 10;
  float burningTime = 5;  ///< After it is cooked.
  int dishID = 0;
  bool isDishCooked = false;
  bool isDishBurned = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPress() override;

  float currentTimer = 0;
};

}  // namespace zest
