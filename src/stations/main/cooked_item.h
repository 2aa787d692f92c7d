// Food that is done: a tap moves it to a plate, and two quick taps throw it away once it has burnt.
#pragma once

#include "stations/common/double_tap.h"
#include "stations/common/station.h"

namespace zest {

struct CookedItemRules;

/// It sits beside the cooking station, which enables it when the food is cooked.
class CookedItem : public Station {
 public:
  explicit CookedItem(int restaurant);

  int factoryID = kRawMain;
  bool mealReady = false;  ///< It has gone onto a plate.

  void PlaceCorrectOrder();

 protected:
  Course course() const { return CourseOf(factoryID); }
  virtual bool Fits(const Object& plate) const = 0;
  virtual void PutOn(Object& plate) = 0;
  void OnEnable() override { mealReady = false; }

  const CookedItemRules& rules;

 private:
  void OnPress() override;
  /// The first plate of its course that can take it, or null.
  Object* GetEmptyPlate() const;
  void LeaveCookware();

  DoubleTap taps{DoubleTap::Clock::kGame};
};

/// The plate takes the picture of the dish.
class CookedFood : public CookedItem {
 public:
  using CookedItem::CookedItem;

 private:
  bool Fits(const Object& plate) const override;
  void PutOn(Object& plate) override;
};

/// A dish object is created on the plate.
class CookedObject : public CookedItem {
 public:
  using CookedItem::CookedItem;

 private:
  void OnEnable() override;
  bool Fits(const Object& plate) const override;
  void PutOn(Object& plate) override;
};

using IngredientTapHandler_0 = OfRestaurant<CookedFood, 0>;
using IngredientTapHandler_1 = OfRestaurant<CookedFood, 1>;
using IngredientTapHandler_2 = OfRestaurant<CookedFood, 2>;
using IngredientTapHandler_4 = OfRestaurant<CookedFood, 4>;
using IngredientTapHandler_5 = OfRestaurant<CookedFood, 5>;
using IngredientTapHandler_6 = OfRestaurant<CookedFood, 6>;
using IngredientTapHandler_7 = OfRestaurant<CookedObject, 7>;
using IngredientTapHandler_8 = OfRestaurant<CookedObject, 8>;

}  // namespace zest
