// The food in one piece of cookware: it cooks while a green dial fills, then burns while a red one does.
#pragma once

#include "stations/common/station.h"
#include "stations/common/timer_bar.h"

namespace zest {

struct CookingRules;

/// A permanent object, turned on for each cooking.
class CookingStation : public Station {
 public:
  explicit CookingStation(int restaurant);

  int dishID = kRawMain;
  float cookingTime = 0;
  float burningTime;  ///< Seconds from cooked to burnt.
  bool isDishCooking = false;
  bool isDishCooked = false;  ///< Stays true after it burns.
  bool isDishBurned = false;

  Ref<Object> oil;              ///< Shown in the cookware while it is in use; may be absent.
  Ref<Object> cookingPartical;  ///< Steam, until it burns.
  Ref<Object> burningPartical;  ///< Smoke, from then on.

  void TurnOn(Picture raw);
  /// Takes the food out of the cookware.
  virtual void TurnOff();
  /// Stops a starter's own animation.
  void DisableMyAnimator();

 protected:
  /// `barsDishID` chooses the row of dials.
  void BeginCooking(int barsDishID);
  virtual void BecomeCooked();
  void OnEnable() override;

  const CookingRules& rules;

 private:
  void OnDisable() override;
  void OnFrame() override;
  void InitiallizeBarImages(int barsDishID);
  void RunCookingTimer();
  void RunBurningTimer();
  void Burn();
  Routine WaitForBurningBooster();
  Routine WaitForFastCookBooster();

  float currentTimer = 0;
  CookingBars bars;
};

/// An object that a bin creates for one cooking, and whose name tells what it is.
class CookingItem : public CookingStation {
 public:
  using CookingStation::CookingStation;

  void TurnOff() override;

 private:
  void OnEnable() override {}  // It has no name yet.
  void OnStart() override;
  void BecomeCooked() override;
};

using IngredientsCookHandler_0 = OfRestaurant<CookingStation, 0>;
using IngredientsCookHandler_1 = OfRestaurant<CookingStation, 1>;
using IngredientsCookHandler_2 = OfRestaurant<CookingStation, 2>;
using IngredientsCookHandler_4 = OfRestaurant<CookingStation, 4>;
using IngredientsCookHandler_5 = OfRestaurant<CookingStation, 5>;
using IngredientsCookHandler_6 = OfRestaurant<CookingStation, 6>;
using IngredientsCookHandler_7 = OfRestaurant<CookingItem, 7>;
using IngredientsCookHandler_8 = OfRestaurant<CookingItem, 8>;

}  // namespace zest
