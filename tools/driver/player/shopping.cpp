#include "driver/player/shopping.h"

#include <algorithm>

#include "data/formats/target_line.h"
#include "data/lists/plist_data_binary.h"
#include "data/menu_rules.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/io/prefs.h"

namespace zest {
namespace {

enum Item { kMainPlates, kStarterPlates, kMainCookware, kStarterCookware, kGlasses, kSides };

/// The order in which the upgrade screen recommends them.
constexpr Item kPreferred[] = {kMainPlates, kMainCookware, kStarterPlates, kStarterCookware, kGlasses, kSides};
constexpr int kTopLevel = 3;

int LevelOf(int restaurant, Item item) {
  using namespace SharedPreferences;
  if (item == kGlasses) return Prefs::GetInt(drinksMaxCounts.at(restaurant)[0], 1);
  if (item == kSides) return Prefs::GetInt(NewSideOrderMaxCounts.at(restaurant)[0], 1);
  return Prefs::GetInt(mainIngredientsMaxCounts.at(restaurant)[item], 1);
}

}  // namespace

std::vector<KitchenPurchase> ShoppingList(int restaurant) {
  const auto& prices = PlistDataBinary::instance->pldvar.at(restaurant).kitchenUpgradePrices;
  std::vector<KitchenPurchase> list;
  for (int level = 2; level <= kTopLevel; ++level) {
    for (const Item item : kPreferred) {
      const bool isForStarter = item == kStarterPlates || item == kStarterCookware;
      if (isForStarter && restaurant == GameData::FirstRestaurantIndex) continue;
      const UpgradePrice price = ParseUpgradePrice(prices.at(item)).value();
      if (LevelOf(restaurant, item) < level)
        list.push_back({item, level, level == kTopLevel ? price.toLevel3 : price.toLevel2});
    }
  }
  return list;
}

std::optional<KitchenPurchase> NextPurchase(int restaurant, int level) {
  if (GlobalLevel(restaurant, level) < GameData::RunKitchenUpgradeTutorialAtLevel) return std::nullopt;
  const bool sellsSides = level >= MenuRulesOf(restaurant).dishLevels.back();
  for (const KitchenPurchase& purchase : ShoppingList(restaurant)) {
    if (purchase.item == kSides && !sellsSides) continue;
    if (purchase.price > Prefs::GetInt(SharedPreferences::coinsCount)) break;
    return purchase;
  }
  return std::nullopt;
}

}  // namespace zest
