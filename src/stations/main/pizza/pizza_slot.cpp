/*
 * Takes a pizza or lasagne from its complete raw state through baking to a customer or the bin.
 * Accepted taps go to placeServingPlate, which picks the next move from the state flags, while a
 * timer on the same object tells whether the dish is cooking or burnt. Serving waits for the
 * customer's answer; then a routine flies the dish away and ComeBackEmpty clears the slot for the
 * next one. Slots share the ovens through isCookingWareEmpty, so an oven that MoveIntoOven takes
 * has to be given back by LeaveOven.
 */
#include "stations/main/pizza/pizza_slot.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "level/customer/customer_controller.h"
#include "level/tutorial/pizza_tutorial.h"
#include "stations/common/serving.h"
#include "stations/main/pizza/bake_timer.h"
#include "stations/main/trash_bin.h"

namespace zest {
namespace {

// The main course comes first: a pizza goes in at step 3 and out at step 5, a lasagne at 10 and
// 12.
constexpr ByCourse<TutorialStep> kIntoOvenStep{3, 10}, kOutOfOvenStep{5, 12};
constexpr float kServeSeconds = 0.5f;
constexpr float kTrashFlightSeconds = 0.45f, kTrashSeconds = 0.3f;
constexpr int kTapsToTrash = 2;
constexpr std::string_view kOlivePizza = "MD2";

}  // namespace

void IngredientTapHandler_3::OnEnable() { trashbin = FindByTag("trashbin"); }

void IngredientTapHandler_3::OnStart() {
  ResetToInitialstate();
  currentPosition = object().Position();
  orgScale = object().localScale;
  dishOvens = FindAllByTag<Cookware>(Pizza::OvenTag(course()));
}

std::string IngredientTapHandler_3::Code() const {
  if (!isDishPreperationComplete) return "";
  const std::string name = CodeOfDish(object().Child(0));
  // Without the suffix, find returns npos and substr keeps the whole name, so a raw dish and its
  // baked form give the same code.
  return name.substr(0, name.find(Pizza::kRawSuffix));
}

void IngredientTapHandler_3::OnPress() {
  if (isDishPreperationComplete && !isLeaving && !timer().isDishCooking) placeServingPlate();
}

void IngredientTapHandler_3::placeServingPlate() {
  PlaySfx(Sound::IngCookedTap);
  // This must be asked first: a baked dish that has been taken out has isMealOutOfOven set as
  // well, and would go back into an oven.
  if (isMealReady) {
    Serve();
  } else if (isMealOutOfOven) {
    MoveIntoOven();
  } else if (timer().isDishBurned) {
    TapBurntDish();
  } else {
    TakeOutOfOven();
  }
}

void IngredientTapHandler_3::MoveIntoOven() {
  if (!TutorialRes03::Pass(kIntoOvenStep[course()])) return;
  if (course() == Course::kMain && TutorialRes03::IsPizzaToppingArmed()) return;
  const int oven = GetEmptyOven();
  if (oven < 0) return;
  dishOvenSelected = dishOvens[oven];
  // Claims the oven, so that GetEmptyOven passes over it for other slots, and sets its light
  // going.
  dishOvenSelected->isCookingWareEmpty = false;
  Prefs::SetInt(SharedPreferences::ActiveStoveID, oven);
  Prefs::SetInt(SharedPreferences::ActiveDishID, RawOf(course()));
  object().SetPosition(dishOvenSelected->object().Position());
  if (course() == Course::kMain) {
    object().localScale = Pizza::kScaleInOven;
  } else {
    ShowPicture(object(), false);
    ChangeDish(Pizza::kLasagneInOven);
  }
  isMealOutOfOven = false;
  timer().SetEnabled(true);
}

int IngredientTapHandler_3::GetEmptyOven() const {
  const auto oven = std::ranges::find_if(
      dishOvens, [](Ref<Cookware> one) { return one->IsLive() && one->isCookingWareEmpty; });
  return oven == dishOvens.end() ? -1 : static_cast<int>(oven - dishOvens.begin());
}

void IngredientTapHandler_3::ShowBaked() {
  isMealCooked = true;
  const std::string code = Code();
  if (code == kOlivePizza) Prefs::Add(SharedPreferences::AC_PizzaMain);
  if (course() == Course::kStarter) {
    ChangeDish(Pizza::kLasagneBakedInOven);
  } else {
    // The plain pizza's template has a name of its own; a topped one is found by its code, such as
    // MD2.
    ChangeDish(code == CodeOf(Course::kMain) ? Pizza::kPlainBaked : code);
  }
}

void IngredientTapHandler_3::TakeOutOfOven() {
  if (!TutorialRes03::Pass(kOutOfOvenStep[course()])) return;
  if (course() == Course::kStarter) {
    if (TutorialRes03::isLasagneaTut) TutorialRes03::AwaitCustomer();
    ChangeDish(Pizza::kLasagneBaked);
  }
  Pizza::kBounce.Play(object().Child(0));
  isMealReady = isMealOutOfOven = true;
  LeaveOven();
  resetPosition();
}

void IngredientTapHandler_3::TapBurntDish() {
  if (++burntDishTaps < kTapsToTrash) return;
  LeaveOven();
  Start(MoveToTrash());
}

void IngredientTapHandler_3::LeaveOven() {
  timer().StopTimer();
  dishOvenSelected->isCookingWareEmpty = true;
  dishOvenSelected = nullptr;
}

void IngredientTapHandler_3::Serve() {
  Log::Info("This is when Dish is ready to serve to customers");
  // The lesson that waits for this lasagne could not go on without it.
  if (TutorialRes03::isLasagneaTut && course() == Course::kStarter) return;
  servedCustomer = ChooseCustomer(CustomerController::Present(), Code());
  if (!servedCustomer) {
    if (taps.Tap(*this) && !TutorialRes03::ismainTut) Start(MoveToTrash());
    return;
  }
  Log::Info("Delivered to customer");
  checkServeStatus = true;
  servedCustomer->ReceiveOrder(deliveryItemsContent);
  // The customer may have answered already; if not, OnFrame keeps asking.
  WatchServedCustomer();
}

void IngredientTapHandler_3::WatchServedCustomer() {
  if (!checkServeStatus || !servedCustomer || !servedCustomer->wasMainOrderCorrect) return;
  // Cleared before the routine starts, so that the next frame cannot start a second delivery.
  checkServeStatus = false;
  Start(MoveDishToCustomer());
}

Routine IngredientTapHandler_3::MoveDishToCustomer() {
  // Lowered again, or the customer's next dish could pass for a correct one before it is judged.
  servedCustomer->wasMainOrderCorrect = false;
  if (course() == Course::kStarter) Prefs::Add(SharedPreferences::AC_PizzaApptizer);
  SendDishTo(servedCustomer->ServingPoint(), kServeSeconds);
  TutorialRes03::FinishDishLesson();
  co_await Seconds(kServeSeconds);
  ComeBackEmpty();
}

Routine IngredientTapHandler_3::MoveToTrash() {
  // Tells the bin, which darkens as it comes, whether it is burnt food or a dish.
  const std::string_view tag = timer().isDishBurned ? TintingTrashBin::kFoodTag : TintingTrashBin::kDishTag;
  object().Child(0).Tagged(std::string(tag));
  SendDishTo(trashbin->Position(), kTrashFlightSeconds);
  // The dish vanishes after 0.3 s, 0.15 s before its flight of 0.45 s would end.
  co_await Seconds(kTrashSeconds);
  PlaySfx(Sound::Trash);
  ComeBackEmpty();
  CountTrashedDish();
  Log::Info("Product thrown in bin.");
}

void IngredientTapHandler_3::SendDishTo(Vec3 destination, float seconds) {
  isLeaving = true;
  GiveBackLimit(PartOf(course()));
  GiveBackLimit(RawOf(course()));
  MoveTo(object().Child(0), Vec3(Vec2(destination), 0), seconds);
}

void IngredientTapHandler_3::ComeBackEmpty() {
  // A customer empties the list on a match, but a binned dish still has its parts in it.
  deliveryItemsContent.clear();
  object().Child(0).DestroyNow();
  ResetToInitialstate();
  resetPosition();
}

void IngredientTapHandler_3::ResetToInitialstate() {
  taps.Reset();
  burntDishTaps = 0;
  isMealReady = isMealCooked = isDishPreperationComplete = checkServeStatus = isLeaving = false;
  // True even for an empty slot, so that the first tap on a complete dish looks for an oven.
  isMealOutOfOven = true;
  servedCustomer = nullptr;
}

void IngredientTapHandler_3::resetPosition() {
  ShowPicture(object(), true);
  object().SetPosition(currentPosition);
  object().localScale = orgScale;
}

void IngredientTapHandler_3::ChangeDish(std::string_view templateName) {
  // Read before the swap, since the name that holds the code belongs to the old dish.
  std::string code = Code();
  SwapDish(object(), restaurant, templateName).SetName(std::move(code));
}

IngredientsCookHandler_3& IngredientTapHandler_3::timer() const {
  return *Ref(object().Get<IngredientsCookHandler_3>());
}

}  // namespace zest
