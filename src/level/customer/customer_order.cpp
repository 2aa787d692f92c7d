// A customer's order: its bubble, being served, and paying.
#include <algorithm>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "data/view/effects/text_mesh_controller.h"
#include "engine/draw/sprite.h"
#include "level/customer/customer_animation.h"
#include "level/customer/customer_controller.h"
#include "level/customer/product_codes.h"
#include "level/display/top_bar.h"
#include "level/level_controller.h"
#include "level/popups/out_of_customers.h"

namespace zest {
namespace {

// Coins for each item served in time, not for each visit: three such items bring 6.
constexpr int kTip = 2;
/// From coming through the door, the walk included.
constexpr float kTipSeconds = 16;
// Given for each item but the last, with no upper limit: a customer at 28 of 30 goes to 33, a
// share of 1.1.
constexpr float kPatiencePerItem = 5;
/// Low enough for the rising amount to fade before it reaches the face.
constexpr Vec3 kPaymentOnCounter{0, -0.8f, 0};

// Counts main dishes and side orders; drinks go to counters of their own in ReceiveDrinkOrder.
void CountDish() {
  Prefs::Add(SharedPreferences::AC_ServdDishs);
  Prefs::Add(SharedPreferences::C_DishesServed);
}

}  // namespace

// Needs customerID to be set, as it picks the entry in the list of orders; an index outside the
// list throws. "MD1,S,D" becomes three wanted codes. Their number is kept apart because
// customerOrder shrinks with each item served, while the end of the visit is judged against the
// full count.
void CustomerController::SetCustomerOrder() {
  const std::vector<std::string>& orders =
      OutOfCustomers::canUseExtraCustomersOrder ? GameData::outOfCustomersOrder : GameData::customersOrder;
  customerOrder.clear();
  for (const auto& code : Split(orders.at(customerID), ',')) customerOrder.emplace_back(code);
  totalProductsOrdered = static_cast<int>(customerOrder.size());
  DisplayCustomerOrder();
}

bool CustomerController::Wants(std::string_view code) const {
  return std::ranges::find(customerOrder, code) != customerOrder.end();
}

// Item n goes to icon n, so an order longer than the three icons throws at products.at.
void CustomerController::DisplayCustomerOrder() {
  productIngredientsIDs.clear();
  for (std::size_t slot = 0; slot < customerOrder.size(); ++slot) {
    const Order* order = MainGameController::Instance->OrderData.Find(customerOrder[slot]);
    if (!order) {
      Log::Fault(fmt::format("\"{}\" was ordered but is not on the menu", customerOrder[slot]));
      continue;
    }
    productIngredientsIDs.push_back(order->IngredientIDs);
    products.at(slot)->Get<ScaleSetterOrders>()->Show(*order);
  }
  SetOrderPositions();
}

// Lays out the icons that are still on, in slot order, at the marks for the number of items left.
// After the first of three is served, the second and third icons move to the two places of a
// two-item bubble. With nothing left there are no places, and the early return keeps places.size()
// - 1 from wrapping round.
void CustomerController::SetOrderPositions() {
  const std::vector<Vec3> places = GetOrderPositions(static_cast<int>(customerOrder.size()));
  if (places.empty()) return;
  requestBubble->Child(0).Get<Sprite>()->picture = bubbleSizes[places.size() - 1];
  auto place = places.begin();
  for (const auto icon : products) {
    if (icon->IsSwitchedOn() && place != places.end()) icon->localPosition = *place++;
  }
}

std::vector<Vec3> CustomerController::GetOrderPositions(int orderCount) const {
  if (orderCount < 1 || orderCount > kMostOrderItems) return {};
  std::vector<Vec3> places;
  for (const Object* mark : OrderPositionObjects[orderCount - 1]->children()) {
    places.push_back(mark->localPosition);
  }
  return places;
}

// Takes off one item only: of "D,D" one entry and one icon remain. A served icon keeps its code,
// so the search must skip those switched off or it would find the same one twice. The entry has to
// be erased before the icons are placed again, since the layout goes by the length of
// customerOrder.
void CustomerController::UpdateCustomerRemainingOrderDisplay(const std::string& code) {
  const auto entry = std::ranges::find(customerOrder, code);
  if (entry == customerOrder.end()) return;
  const auto icon = std::ranges::find_if(products, [&](Ref<Object> slot) {
    return slot->IsSwitchedOn() && slot->Get<ScaleSetterOrders>()->code == code;
  });
  if (icon != products.end()) SetActive(*icon, false);
  customerOrder.erase(entry);
  SetOrderPositions();
}

// Recipes list their parts in ascending order and are compared whole, hence the sorting: {5, 1, 3}
// becomes {1, 3, 5}, which is "M" with "D1". The first check passes for an item already served
// too, so Accept still has to refuse it. A refused plate keeps its parts, though sorted.
void CustomerController::ReceiveOrder(std::vector<int>& parts) {
  std::ranges::sort(parts);
  if (std::ranges::count(productIngredientsIDs, parts) == 0) return;
  const std::string productType = IdentifyProduct(selectedRestaurantID, parts);
  const std::string productDressing = IdentifyProductDressing(selectedRestaurantID, parts);
  if (!Accept(productType + productDressing, parts)) return;
  parts.clear();
  wasMainOrderCorrect = true;
  if (!productDressing.empty()) Prefs::Add(SharedPreferences::C_ToppingsServed);
  CountDish();
}

void CustomerController::ReceiveSideOrder() {
  if (!Accept("S", {kSideOrderPart})) return;
  wasSideOrderCorrect = true;
  CountDish();
}

void CustomerController::ReceiveDrinkOrder() {
  if (!Accept("D", {kDrinkPart})) return;
  wasDrinkOrderCorrect = true;
  Prefs::Add(SharedPreferences::AC_ServdDrnk);
  Prefs::Add(SharedPreferences::C_DrinksServed);
}

// The received count goes up before the payment, because SettleCurrentItemCost compares it with
// the ordered count to tell whether the visit is over.
bool CustomerController::Accept(const std::string& code, const std::vector<int>& parts) {
  if (!Wants(code)) return false;
  object().Get<CustomerAnimation>()->StartCollectOrderAnimation();
  ++totalProductsReceived;
  UpdateCustomerRemainingOrderDisplay(code);
  Prefs::Add(SharedPreferences::SoldDishes);
  SettleCurrentItemCost(CalculatePriceIndex(selectedRestaurantID, parts));
  if (TopBar::Instance) TopBar::Instance->FillDishesBar();
  return true;
}

// The tip depends on the time since creationTime, with exactly 16 seconds still in time. An item
// priced at 10 shows "+12" until then and "+10" later.
void CustomerController::SettleCurrentItemCost(int cost) {
  const int tip = Time::Now() - creationTime <= kTipSeconds ? kTip : 0;
  MainGameController::moneyMade += cost;
  MainGameController::tipEarned += tip;
  MainGameController::totalMoneyMade += cost + tip;
  if (TopBar::Instance) TopBar::Instance->FillCoinsBar(cost + tip);
  ShowFloatingText(fmt::format("+{}", cost + tip), object().Position() + kPaymentOnCounter);

  if (totalProductsReceived < totalProductsOrdered) {
    PlaySfx(SoundsType::CollectOrder);
    currentCustomerPatience += kPatiencePerItem;
    DrawPatience();
    return;
  }
  PlaySfx(SoundsType::Leave);
  Start(Leave());
  Prefs::Add(SharedPreferences::AC_ServdCust);
  Prefs::Add(SharedPreferences::C_CustomerServed);
  // Counted once a visit, and only if the last item itself came in time.
  if (tip > 0) Prefs::Add(SharedPreferences::AC_tipCollect);
}

}  // namespace zest
