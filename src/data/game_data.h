// The numbers the game is tuned by, and the level that is about to be played.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/static.h"

namespace zest {

inline constexpr int kRestaurantCount = 9;

/// Everything of interest is static, so it outlives scenes; none of it is saved.
class GameData : public Component {
 public:
  static inline Static<Ref<GameData>> instance;

  // By position in the order in which restaurants open. data/restaurants.h converts between numberings.
  static constexpr std::array restaurantUnlockOrder = {6, 1, 4, 8, 3, 2, 5};
  static constexpr std::array LevelsInRestaurants = {20, 25, 25, 30, 30, 25, 30};
  /// Running totals: the keys that open the next restaurant, and the global number of its first level.
  static constexpr std::array LevelsNumByRes = {20, 45, 70, 100, 130, 155, 185};
  static constexpr int FirstRestaurantIndex = restaurantUnlockOrder[0];

  // The level inside a restaurant at which an item joins the menu; "ham" is the first restaurant.
  static constexpr int hamAptzrUnlkLvl = 2;
  static constexpr int hamMainTpngUnlkLvl = 6;
  static constexpr int hamAptzrTpngUnlkLvl = 9;
  static constexpr int hamSideOdrUnlkLvl = 13;
  static constexpr int aptzrUnlkLvl = 2;
  static constexpr int mainTpng1UnlkLvl = 6;
  static constexpr int aptzrTpngUnlkLvl = 11;
  static constexpr int mainTpng2UnlkLvl = 15;
  static constexpr int aptzrTpng2UnlkLvl = 17;
  static constexpr int sideOdrUnlkLvl = 19;

  // The global level at which a feature opens.
  static constexpr int RunKitchenUpgradeTutorialAtLevel = 3;
  static constexpr int FirstBoosterUnlockLevel = 15;
  static constexpr int SecondBoosterUnlockLevel = 23;
  static constexpr int ThirdBoosterUnlockLevel = 27;
  static constexpr int ForthBoosterUnlockLevel = 11;
  static constexpr int FifthBoosterUnlockLevel = 19;

  // Gem prices, and what they buy.
  static constexpr std::array GemsRequiredToBuyBoosters = {60, 100, 150, 50, 60, 120, 120};
  static constexpr int gemsToContinueSecondTime = 10;
  static constexpr int PriceToBuyKey = 10;
  static constexpr int NoOfGemsRequiredToRefillFAST = 2;
  static constexpr int NoOfDishesToAddWhenRefill = 5;
  static constexpr int NoOfGemsRequiredToFreezePatience = 2;
  static constexpr float NoOfSecondsToFreezeCustomerPatience = 10;
  static constexpr int NoOfGemsRequiredToStopTimer = 2;
  static constexpr float NoOfSecondsToStopGameTimer = 20;

  static constexpr float CustomerPatienceNormal = 30;
  static constexpr float CustomerPatienceInLikesLevels = 25;

  // What an upgrade brings: seconds off a cooking time, and per cent on a price.
  static constexpr float CookingTimeDecrease = 1;
  static constexpr int PP1stIncrement = 50;
  static constexpr int PP2ndIncrement = 60;

  // Coins that a product earns before any upgrade, by restaurant.
  static constexpr std::array mainPpricesORG = {10, 8, 9, 10, 9, 11, 7, 11, 12};
  static constexpr std::array aptzPpricesORG = {10, 8, 9, 9, 8, 11, 8, 10, 12};
  static constexpr std::array drnkPpricesORG = {6, 4, 5, 6, 5, 7, 3, 7, 8};
  static constexpr std::array sidePpricesORG = {7, 6, 7, 7, 6, 8, 5, 7, 8};

  // The current restaurant, with its upgrades.
  static inline Static<float> MainPreprTime, AptzrPrepTime, DrinkPrepTime, SidePreprTime;
  static inline Static<int> MainProductPrice, AptzProductPrice, DrinkProductPrice, SideProductPrice;
  static inline Static<std::array<int, 6>> CoinsRequiredForKitchenUpgrade1, CoinsRequiredForKitchenUpgrade2;
  static inline Static<std::array<int, 4>> GemsRequiredForProductUpgrade1, GemsRequiredForProductUpgrade2;

  // The chosen level, from its target line.
  static inline Static<std::vector<std::string>> TargetType;
  static inline Static<std::string> mode;  ///< "e", "m" or "h"
  static inline Static<int> timeExtend;
  static inline Static<int> RequiredStarsForMedal;

  // The chosen level, as generated. An order is one to three product codes joined by ",".
  static inline Static<std::vector<std::string>> customersOrder, outOfCustomersOrder;
  static inline Static<int> coins, likes, dishes;  ///< What one star takes.
  static inline Static<int> time;
  static inline Static<int> customerCount;
  static inline Static<std::array<int, 3>> StarsScore;
  static inline Static<std::string> MainTarget;  ///< "coins", "likes" or "dishes"
  /// The last condition that any level named; `TargetType` says whether this one does.
  static inline Static<std::string> SecondaryTarget;
  static inline Static<bool> isTimeLimitApplied;

  /// Levels whose key was missed since the launch.
  static inline Static<std::vector<int>> MissingMedalLevels;

  static void SetValuesAtStart();
  static void GetProductPrice(int res);
  static void GetCookingTime(int res);
  static void InitCoinsForKitchenUpgrade(int resNumber);
  static void InitCoinsForProductUpgrade(int resNumber);
  /// Reads the level's target line, its replay line once it has been won. What the line leaves out keeps its
  /// value, and so does everything but `TargetType` if there is no such level. Always true.
  static bool InitTarget(int resNumber, int levelnumber);
  static bool HasTarget(std::string_view name);
  static void SaveRestaurantNames();

 private:
  void OnCreate() override;
  void OnStart() override { SaveRestaurantNames(); }
};

}  // namespace zest
