// Deals a level afresh each time it is opened: who orders what, how long there is, and what the stars take.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/menu_rules.h"
#include "engine/core/component.h"
#include "engine/core/static.h"

namespace zest {

/// Works from the target line that `GameData::InitTarget` has read, and leaves the level in `GameData`.
class DataAutoGeneration : public Component {
 public:
  enum class SelectionMode { selectMode, easy, medium, hard };

  static inline Static<Ref<DataAutoGeneration>> instance;

  int resNumber = 0;        ///< The restaurant to generate for.
  float customerDelay = 0;  ///< Seconds between two customers of the generated level.

  /// Generates the level that the level list has chosen.
  void GetDataBtnPressed();
  /// Generates that level of restaurant `resNumber`.
  void Generate(int level);
  void SelectRestaurant(int resNo) { resNumber = resNo; }
  static float GetDelayInCustomers();

 protected:
  template <class T>
  using ByKind = std::array<T, kDishKindCount>;

  static constexpr int tipPerDish = 2;

  void OnCreate() override;
  /// The level data test screen shows the figures below from here.
  virtual void SetDisplayedUi() {}

  int selectedLevel = 0;
  SelectionMode selectedMode = SelectionMode::selectMode;
  int maxCoinNeeded = 0;

  // The menu at this level.
  ByKind<bool> dishesUnlocked{};
  std::array<bool, kMenuToppingCount> toppingsUnlocked{};
  ByKind<int> prductUpgrdPrice{};
  ByKind<float> dishCookingTime{};
  std::vector<DishKind> myDishes;  ///< The kinds still in play.
  int availableDishesCount = 0;    ///< How many things the kitchen makes side by side.
  float prsntgAddItems = 0;

  // The dishes.
  ByKind<int> dishesCount{};
  int totaldishes = 0;
  int collectableCoins = 0;  ///< Tips included.
  int tipCount = 0;

  // The orders.
  std::vector<std::string> orderlist;
  int stringCounter = 0;  ///< How often in a row the last item has been added.
  std::vector<std::string> CustomerOrder;
  int customersCount = 0;
  int likesCount = 0;

  // Seconds.
  ByKind<float> dishPrepTime{};
  float totalTimeForCooking = 0;
  float servingDelayAmount = 0;
  float timewithdelay = 0;

  int oneStarAmount = 0;
  int twoStarAmount = 0;
  int threeStarAmount = 0;

 private:
  // The steps, in order.
  void ResetValues();
  void GiveMeMyTarget();
  void OpenDishes();
  void GenerateDishesAmount();
  void PreCaluculateOrders();
  void GenerateDataString();
  void CalculateAmounts();
  void SetTargetAmount(SelectionMode mode);
  void SetAmountsAndValues();

  const MenuRules& Menu() const { return MenuRulesOf(resNumber); }
  void ChangeDishCount(DishKind kind, int by);
  bool ExceedsShare(DishKind kind, float tolerance = 0) const;
  void Rebalance();
  void Trim();
  void SetOrderString(std::string_view item);
  int DrawToppingType(DishKind kind) const;
  void GroupIntoCustomers();
};

}  // namespace zest
