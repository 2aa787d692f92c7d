/*
 * Puts a dressing on a dish in the pizza restaurant by swapping the dish object for the one named
 * after the dressed code.
 */
#include "stations/main/pizza/pizza_dressing.h"

#include "level/tutorial/pizza_tutorial.h"
#include "stations/main/pizza/pizza_slot.h"

namespace zest {

void DressingTapHandler_3::OnPress() {
  // Also under a message: here the lessons are about the dressings themselves.
  if (!canTap) return;
  Log::Info("this is the first dressing here");
  checkCorrectDressingPlacement();
}

bool DressingTapHandler_3::Fits(const Object& place) const {
  const IngredientTapHandler_3& slot = *place.Get<IngredientTapHandler_3>();
  const bool isItsTurn =
      course() == Course::kMain ? slot.isMealOutOfOven && !slot.isMealReady : slot.isMealReady;
  return isItsTurn && !slot.isLeaving && !DressedCode(slot.Code()).empty();
}

void DressingTapHandler_3::Dress(Object& place) {
  Log::Info("this is the first dressing placement plate check here");
  // Asked before anything changes, so a refused tap leaves the dish as it was.
  if (!TutorialRes03::PassTopping(dressingID)) return;
  IngredientTapHandler_3& slot = *place.Get<IngredientTapHandler_3>();
  std::string name = DressedCode(slot.Code());
  LogAdding(name);
  // The suffix marks a pizza that has toppings but is not yet baked.
  if (course() == Course::kMain) name += Pizza::kRawSuffix;
  slot.deliveryItemsContent.push_back(prodDressID());
  Pizza::kBounce.Play(SwapDish(place, restaurant, name));
}

}  // namespace zest
