// Fitting out the kitchen with what has been bought and what the level has unlocked.
#include <algorithm>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/draw/sprite.h"
#include "engine/io/tap_target.h"
#include "level/level_controller.h"

namespace zest {
namespace {

// Columns of SharedPreferences::mainIngredientsMaxCounts.
constexpr int kMainPlates = 0;
constexpr int kMainCookware = 2;
constexpr int kStarterCookware = 3;
constexpr int kTopUpgrade = 3;
constexpr int kBasicFryers = 2;

// Restaurants have lists of different lengths. A column that is missing, or a key not yet stored,
// counts as 1, so there is at least the basic equipment.
int Capacity(int restaurant, int item) {
  const auto& keys = SharedPreferences::mainIngredientsMaxCounts.at(restaurant);
  return item < std::ssize(keys) ? Prefs::GetInt(keys[item], 1) : 1;
}

int GlassCount(int restaurant) {
  return Prefs::GetInt(SharedPreferences::drinksMaxCounts.at(restaurant)[0], 1);
}

// Stops at the end of the list, so a count larger than the kitchen is harmless. A count of 0 or
// less changes nothing, and objects past the count keep their state.
void SwitchFirst(const std::vector<Ref<Object>>& objects, int count, bool on) {
  for (int i = 0; i < count && i < std::ssize(objects); ++i) SetActive(objects[i], on);
}

}  // namespace

void MainGameController::SetProductionLimits() {
  // Emptied first, so that a second call does not append the same items again.
  mainIngredientsInfo.clear();
  for (int item = 0; item < numberOfMainIngredients; ++item) {
    mainIngredientsInfo.push_back({.MaxCount = Capacity(selectdRes, item)});
  }
  // Only the first side order has a stored limit; the others keep the default MaxCount.
  sideOrderInfo.assign(numberOfSideOrder, {});
  if (!sideOrderInfo.empty()) {
    sideOrderInfo[0].MaxCount = Prefs::GetInt(SharedPreferences::NewSideOrderMaxCounts.at(selectdRes)[0]);
  }
}

void MainGameController::CheckKitchenUpgrades() {
  const int glasses = GlassCount(selectdRes);
  // A count above three leaves the glasses as the scene has them.
  if (glasses <= kTopUpgrade) SwitchFirst(drinksInfo, glasses, true);

  const int mainCookware = Capacity(selectdRes, kMainCookware);
  if (selectdRes == GameData::FirstRestaurantIndex) {
    // It has only fryers: two from the start, and one more, from the starter's list, with each upgrade.
    const int plates = Capacity(selectdRes, kMainPlates);
    if (plates >= 1 && plates <= kTopUpgrade) SwitchFirst(kitchenMainDishCookingWare, kBasicFryers, true);
    // The stored count starts at 1, which means no upgrade, hence the subtraction: a count of 3
    // switches on two more fryers, four in all.
    if (mainCookware <= kTopUpgrade) SwitchFirst(kitchenEntreeDishCookingWare, mainCookware - 1, true);
    return;
  }

  const int starterCookware = Capacity(selectdRes, kStarterCookware);
  SwitchFirst(kitchenMainDishCookingWare, mainCookware, true);
  // The window objects are the counterpart of the cookware: as the first pieces appear, the same
  // number of windows is hidden.
  SwitchFirst(kitchenMainDishCookingWareWindow, mainCookware, false);
  SwitchFirst(kitchenEntreeDishCookingWare, starterCookware, true);
  SwitchFirst(kitchenEntreeDishCookingWareWindow, starterCookware, false);
  // The picture follows the number of glasses, so 2 glasses take the picture at index 1. The range
  // test keeps that index inside the list.
  if (drinksDispenser && glasses >= 1 && glasses <= std::ssize(drinksDispenserUpgrades)) {
    drinksDispenser->Get<Sprite>()->picture = drinksDispenserUpgrades[glasses - 1];
  }
}

// Dressings and appetizer parts are only ever switched on here. Below their unlock level they stay
// as the scene has them, so they should start hidden.
void MainGameController::EnableDressingsWhenNeeded() {
  if (currentResLevel >= GameData::mainTpng1UnlkLvl) SetActive(Dressings01, true);
  if (currentResLevel >= GameData::mainTpng2UnlkLvl) SetActive(Dressings02, true);
  if (currentResLevel >= GameData::aptzrTpngUnlkLvl) SetActive(Dressings03, true);

  const bool sellsSides = currentResLevel >= GameData::sideOdrUnlkLvl;
  // The machine stays visible at every level; only its collider follows the unlock level. A
  // missing reference is reported only once side orders are sold.
  if (Collider* machine = SideOrderDish ? SideOrderDish->Get<Collider>() : nullptr) {
    machine->SetEnabled(sellsSides);
  } else if (sellsSides) {
    Log::Error("Add Sidedish refferance here");
  }

  // Returns before the references are tested, so a restaurant whose appetizer is still locked logs
  // no error.
  if (currentResLevel < GameData::aptzrUnlkLvl) return;
  if (AppetizerPart01 && AppetizerPart02) {
    AppetizerPart01->SetActive(true);
    AppetizerPart02->SetActive(true);
  } else {
    Log::Error("Add Referances for the appitizer");
  }
}

// True hides the items and false shows them again.
void MainGameController::DisableAllFoodItems(bool value) {
  for (const Ref<Object> item : AllFoodItems) SetActive(item, !value);
}

// Overwrites the stored count that GlassCount reads. If CheckKitchenUpgrades runs after this, it
// finds 1 and switches on a single glass, unless the count has been raised in between.
void MainGameController::InitFirstDrinkForEveryLevel() {
  Prefs::SetInt(SharedPreferences::drinksMaxCounts.at(selectdRes)[0], 1);
}

}  // namespace zest
