/*
 * Runs one timer per piece of food through cooked and burnt, and lets a press remove it once
 * burnt. Clearing it frees both its production limit and its cookware.
 */
#include "stations/drag/drag_cooking.h"

#include "engine/basics.h"
#include "stations/common/station.h"

namespace zest {
namespace {

constexpr Color kCooked{0.32f, 0.32f, 0.32f, 1}, kBurnt{0.1f, 0.1f, 0.1f, 1};
constexpr float kSinking = 0.1f;

}  // namespace

void IngredientsCookHandler::OnStart() { dishID = KindOfItem(object()); }

void IngredientsCookHandler::OnFrame() {
  currentTimer += Time::Delta();
  const Ref<Sprite> food = object().Get<Sprite>();
  // Burnt is tested first because that time has also passed the cooked mark: with 10 s and 5 s,
  // food is cooked at 10 and burnt at 15.
  if (currentTimer >= cookingTime + burningTime) {
    // The exchange returns the old flag, so the change to burnt is made once.
    if (std::exchange(isDishBurned, true)) return;
    Log::Info("dish burned");
    food->color = kBurnt;
  } else if (currentTimer >= cookingTime && !std::exchange(isDishCooked, true)) {
    Log::Info("dish cooked");
    food->color = kCooked;
    object().localPosition.z += kSinking;
  }
}

void IngredientsCookHandler::OnPress() {
  if (!isDishBurned) return;
  GiveBackLimit(dishID);
  // The cookware is found through the food's parents, so the food must still lie below it.
  Ref(object().GetAbove<CookingWareHandler>())->isCookingWareEmpty = true;
  object().Destroy();
}

}  // namespace zest
