// A kitchen in which the test chooses the orders, with the taps that make each dish.
#pragma once

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/scene/inspect.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"
#include "level/target_handler.h"
#include "scenes/kitchens/kitchens.h"
#include "stations/main/assembly.h"
#include "support/kitchen.h"

namespace zest {

class StationTest : public Kitchen, public testing::WithParamInterface<int> {
 public:
  static std::vector<int> Restaurants(bool withOwnCourses) {
    std::vector<int> found;
    for (const KitchenLayout& layout : AllKitchens()) {
      if (withOwnCourses || !layout.buildOwnCourses) found.push_back(layout.restaurant);
    }
    return found;
  }

 protected:
  static constexpr int kWholeMenuLevel = 19;

  static int restaurant() { return GetParam(); }
  static bool HasOneDish() { return restaurant() == kOneDishRestaurant; }
  /// The simplest dish that a customer can order.
  static std::string PlainDish() { return HasOneDish() ? "CD1" : "M"; }

  static void UpgradeEverything() {
    for (const auto key : SharedPreferences::mainIngredientsMaxCounts[restaurant()]) SetInt(key, 3);
    SetInt(SharedPreferences::drinksMaxCounts[restaurant()][0], 3);
    SetInt(SharedPreferences::NewSideOrderMaxCounts[restaurant()][0], 3);
  }

  /// The cooking times that go with the last upgrade of every appliance.
  static void CookAtTopSpeed() {
    for (const auto key : SharedPreferences::CookingTimeUpgrade[restaurant()])
      SetFloat(key, 2 * GameData::CookingTimeDecrease);
  }

  void Open(std::vector<std::string> orders, int level = kWholeMenuLevel) {
    orders.resize(orders.size() + 8, "D");  // The level must not run out of customers.
    OpenLevel(restaurant(), level, {.orders = orders});
  }

  /// Waits for that customer to sit down, and gives them all the time that the test needs.
  Ref<CustomerController> Patient(int customerID) {
    CustomerController& customer = Seated(customerID);
    customer.currentCustomerPatience = customer.customerPatience = 1000;
    return customer;
  }

  /// The name of the picture on an object, without its sheet; empty if it shows none.
  static std::string Look(const Object& object) {
    const Sprite* sprite = object.Get<Sprite>();
    if (!sprite || !sprite->IsLive() || !sprite->picture) return "";
    return Split(sprite->picture.name(), '/').back();
  }

  static int CountShown(std::string_view picture) {
    return static_cast<int>(
        std::ranges::count_if(ActiveObjects(), [&](Ref<Object> it) { return Look(*it) == picture; }));
  }

  Object& UntilShown(const std::string& picture) {
    Until([&] { return CountShown(picture) > 0; }, 30s);
    const auto objects = ActiveObjects();
    return **std::ranges::find_if(objects, [&](Ref<Object> it) { return Look(*it) == picture; });
  }

  /// Leaves the dish on the first free plate of its course, without the dressings that are locked.
  void Make(const std::string& code) {
    const Course course = code[0] == 'A' ? Course::kStarter : Course::kMain;
    const Assembly assembly = AssemblyOf(restaurant(), course);
    const std::string partBin = fmt::format("Bin{}", PartOf(course));
    if (assembly == Assembly::kPartFirst) Tap(partBin);
    Tap(fmt::format("Bin{}", RawOf(course)));
    TapOn(UntilShown(fmt::format("{}_cooked", NameOf(course))));
    if (assembly == Assembly::kCookedFirst) Tap(partBin);
    for (std::size_t digit = 2; digit < code.size(); digit += 2) {
      const std::string dressing =
          fmt::format("Dressing{}", code[digit] - '0' + (course == Course::kStarter ? 2 : 0));
      if (Sees(dressing)) Tap(dressing);
    }
  }
};

}  // namespace zest
