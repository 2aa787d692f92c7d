/*
 * Opens levels for tests and serves their customers. A LevelPlan is written over the level's own
 * data by a callback that is handed to the driver's OpenLevel. Once the level runs, Seated waits
 * for a customer, and Serve gives them dishes directly, without cooking.
 */
#include "support/kitchen.h"

#include "data/data_auto_generation.h"
#include "data/game_data.h"
#include "data/menu_rules.h"
#include "data/shared_preferences.h"
#include "driver/level_opening.h"
#include "level/customer/product_codes.h"
#include "level/tutorial/level_tutorial.h"
#include "scenes/kept_objects.h"

namespace zest {

void Kitchen::Open(int restaurant, int level, const std::function<void()>& adjust) {
  if (!withTutorials) SkipTutorials();
  // A running game is kept, so a test can open several levels in a row with the same kept objects.
  if (!driver.IsRunning()) Launch([](Scene& scene) { AddKeptObjects(scene.root); });
  // The prefix is needed: the class's own OpenLevel would hide the free function.
  zest::OpenLevel(driver, restaurant, level, adjust);
}

void Kitchen::OpenLevel(int restaurant, int level) { Open(restaurant, level, {}); }

void Kitchen::OpenLevel(int restaurant, int level, const LevelPlan& plan) {
  // The callback refers to the plan and does not copy it, so it must run before this call returns.
  Open(restaurant, level, [&] {
    GameData::customersOrder = plan.orders;
    // Repeats the first order three times; at() throws if the plan has no orders.
    GameData::outOfCustomersOrder = std::vector(3, plan.orders.at(0));
    GameData::customerCount = static_cast<int>(plan.orders.size());
    GameData::MainTarget = plan.goal;
    // As in the level lists, the coins come first whatever the goal.
    GameData::TargetType = {"coins"};
    // A goal of "likes" with the rule "nlc" gives "coins", "likes", "nlc"; a goal of "coins" is
    // not listed twice.
    if (plan.goal != "coins") GameData::TargetType.push_back(plan.goal);
    std::ranges::copy(plan.rules, std::back_inserter(GameData::TargetType));
    GameData::StarsScore = plan.stars;
    // With another goal the coins keep the default plan's first target, 1000, as the plan's stars
    // then count something else.
    GameData::coins = plan.goal == "coins" ? plan.stars[0] : LevelPlan().stars[0];
    GameData::likes = GameData::dishes = plan.stars[0];
    GameData::time = plan.seconds;
    GameData::RequiredStarsForMedal = plan.starsForKey;
    DataAutoGeneration::instance->customerDelay = plan.customerDelay;
  });
}

CustomerController& Kitchen::Seated(int customerID) {
  Ref<CustomerController> found;
  Until([&] {
    for (const auto customer : CustomerController::Present()) {
      if (customer->isOnSeat && customer->customerID == customerID) found = customer;
    }
    return bool(found);
  });
  // Until throws when the time runs out, so the reference is set here.
  return *found;
}

void Kitchen::Serve(CustomerController& customer) {
  // Walks through a copy, since serving may change the customer's own list.
  for (const std::string& code : std::vector(customer.customerOrder)) Serve(customer, code);
}

void Kitchen::Serve(CustomerController& customer, const std::string& code) {
  const auto& menu = ProductsOf(Level().selectdRes);
  const auto product = std::ranges::find(menu, code, &Product::Code);
  // Leaves this function only; a caller that serves a whole order goes on to the next code.
  ASSERT_NE(product, menu.end()) << code;
  if (code == "D") {
    customer.ReceiveDrinkOrder();
  } else if (code == "S") {
    customer.ReceiveSideOrder();
  } else {
    std::vector<int> parts = product->IngredientIDs;
    customer.ReceiveOrder(parts);
  }
  // Clears all three marks whichever dish was given, so none carries over to the next.
  customer.wasMainOrderCorrect = customer.wasSideOrderCorrect = customer.wasDrinkOrderCorrect = false;
  Step();
}

}  // namespace zest
