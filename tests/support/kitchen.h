// The fixture of tests that play inside a level.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "driver/saved_progress.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"
#include "support/game_test.h"

namespace zest {

enum Restaurant {
  kDumplingsRestaurant,
  kFishRestaurant,
  kFastfoodRestaurant,
  kPizzaRestaurant,
  kBistroRestaurant,
  kIndianRestaurant,
  kNuggetsRestaurant,
  kIceCreamRestaurant,
  kDonutRestaurant,
};

/// A level of the test's own making. As it stands it is neither won nor out of time before its last customer.
struct LevelPlan {
  std::vector<std::string> orders;  ///< One a customer: "M,D".
  std::string goal = "coins";
  std::array<int, 3> stars{1000, 1100, 1200};
  std::vector<std::string> rules;  ///< "nlc", "trash", "burn".
  int seconds = 300;
  float customerDelay = 2;
  int starsForKey = 1;
};

class Kitchen : public GameTest {
 protected:
  /// Set it before opening a level to meet its tutorial and its wait for a new item.
  bool withTutorials = false;

  /// Launches the game if need be, and runs the level's first frame. Levels count from 0.
  void OpenLevel(int restaurant, int level);
  void OpenLevel(int restaurant, int level, const LevelPlan& plan);

  static MainGameController& Level() { return *MainGameController::Instance; }
  /// Waits until the level's customer of that number, from 0, has sat down.
  CustomerController& Seated(int customerID = 0);
  /// Hands over all that a customer still wants, without the kitchen.
  void Serve(CustomerController& customer);
  void Serve(CustomerController& customer, const std::string& code);

 private:
  void Open(int restaurant, int level, const std::function<void()>& adjust);
};

}  // namespace zest
