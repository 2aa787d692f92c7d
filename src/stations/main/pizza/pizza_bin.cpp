#include "stations/main/pizza/pizza_bin.h"

#include "level/level_controller.h"
#include "level/tutorial/pizza_tutorial.h"

namespace zest {
namespace {

// Each course has its own steps: a lesson led on by the other course's bin could never be finished.
constexpr ByCourse<TutorialStep> kBaseStep{1, 8}, kToppingStep{2, 9};
constexpr Vec3 kStarterOffset{0, 0.04f, 0.1f};

}  // namespace

void MainIngredientsHandler_3::OnPress() {
  PlaySfx(Sound::IngRawTap);
  if (IsLocked()) return;
  // Toppings are limited only by the bases that wait for them.
  if (IsPart(factoryID) && !MainGameController::mainIngredientsInfo.at(ingredientID()).CanCreate) return;
  Log::Info(IsPart(factoryID) ? "Place Main Ingredient Part1" : "Place Main Ingredient Part2");
  placeIngredient();
}

void MainIngredientsHandler_3::placeIngredient() {
  if (!TutorialRes03::Pass((IsPart(factoryID) ? kBaseStep : kToppingStep)[CourseOf(factoryID)])) return;
  IngredientTapHandler_3* slot = FindSlot();
  if (!slot) return;
  auto& limit = MainGameController::mainIngredientsInfo.at(ingredientID());
  if (++limit.CurrentCount >= limit.MaxCount) limit.CanCreate = false;
  Fill(*slot);
  // Only now: the message must not ask for a topping while there is no pizza to put it on.
  if (factoryID == kRawMain && TutorialRes03::IsPizzaToppingArmed()) TutorialRes03::AwaitCustomer();
}

IngredientTapHandler_3* MainIngredientsHandler_3::FindSlot() const {
  const int dishesOnIt = IsPart(factoryID) ? 0 : 1;
  for (const Ref<Object> place : ingredientsPlacement) {
    auto* slot = place->Get<IngredientTapHandler_3>();
    if (place->IsActive() && place->ChildCount() == dishesOnIt && !slot->isDishPreperationComplete)
      return slot;
  }
  return nullptr;
}

void MainIngredientsHandler_3::Fill(IngredientTapHandler_3& slot) const {
  Object& place = slot.object();
  const bool completesDish = !IsPart(factoryID);
  if (completesDish) place.Child(0).DestroyNow();
  Object& dish = Instantiate(ingredientsArray.at(ingredientID()), place);
  dish.SetName(completesDish ? std::string(CodeOf(slot.course())) : place.name() + "-" + dish.name());
  if (slot.course() == Course::kStarter) dish.localPosition += kStarterOffset;
  Pizza::kBounce.Play(dish);
  slot.deliveryItemsContent.push_back(factoryID);
  slot.isDishPreperationComplete = completesDish;
}

}  // namespace zest
