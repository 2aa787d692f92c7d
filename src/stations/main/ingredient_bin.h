// A container that, tapped, lays a dish's part on a plate or puts a raw item into free cookware.
#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "stations/common/station.h"

namespace zest {

struct BinRules;

/// What every design of bin has: a kind, and a lock on the starter's bins in the first levels.
class Bin : public Station {
 public:
  using Station::Station;

  int factoryID = kMainPart;

 protected:
  /// Its entry among the production limits.
  int ingredientID() const { return factoryID - 1; }
  bool IsLocked() const;
  void OnStart() override;
};

/// The tap, the tutorial and the production limit. The designs differ in how an item is put down.
class CountedBin : public Bin {
 public:
  explicit CountedBin(int restaurant);

 protected:
  /// The index of the slot to fill, or -1.
  virtual int FindFreeSlot() const = 0;
  virtual void Fill(int slot) = 0;

  const BinRules& rules;

 private:
  void OnPress() override;
  void PlaceIngredient();
};

/// Its slots are permanent objects, which change their picture.
class IngredientBin : public CountedBin {
 public:
  using CountedBin::CountedBin;

  /// The plates, or the food in each piece of cookware, in the order in which they are filled.
  std::vector<Ref<Object>> ingPlcmnt;

 private:
  void OnCreate() override;
  int FindFreeSlot() const override;
  void Fill(int slot) override;
  void LayPart(Object& slot) const;
  void StartCooking(Object& slot) const;

  Picture plateIng;
  Picture rawIng;
};

/// It creates an object for each item.
class TemplateBin : public CountedBin {
 public:
  using CountedBin::CountedBin;

  std::vector<Template> ingredientsArray;  ///< By `factoryID` - 1.
  /// The plates or the cookware, in the order in which they are filled.
  std::vector<Ref<Object>> ingredientsPlacement;

 private:
  int FindFreeSlot() const override;
  void Fill(int slot) override;
};

using MainIngredientsHandler_0 = OfRestaurant<IngredientBin, 0>;
using MainIngredientsHandler_1 = OfRestaurant<IngredientBin, 1>;
using MainIngredientsHandler_2 = OfRestaurant<IngredientBin, 2>;
using MainIngredientsHandler_4 = OfRestaurant<IngredientBin, 4>;
using MainIngredientsHandler_5 = OfRestaurant<IngredientBin, 5>;
using MainIngredientsHandler_6 = OfRestaurant<IngredientBin, 6>;
using MainIngredientsHandler_7 = OfRestaurant<TemplateBin, 7>;
using MainIngredientsHandler_8 = OfRestaurant<TemplateBin, 8>;

/// Where in its cookware a template bin puts a raw item, in world units.
Vec3 RawItemOffset(int restaurant, Course course);
/// Whether that item's picture shows the whole appliance at work, in place of the cookware's own.
bool IsAppliance(int restaurant, Course course);

}  // namespace zest
