/*
 * Decides what to buy from the upgrade prices, the levels already owned and the saved coins.
 * ShoppingList sets the order, and NextPurchase takes the first entry that is on sale and
 * affordable.
 */
#include "driver/player/shopping.h"

#include "data/formats/target_line.h"
#include "data/lists/plist_data_binary.h"
#include "data/menu_rules.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/io/prefs.h"

namespace zest {
namespace {

/// The order in which the upgrade screen recommends them.
constexpr UpgradeItem kPreferred[] = {kMainPlates,      kMainCookware, kStarterPlates,
                                      kStarterCookware, kGlasses,      kSideMachine};

}  // namespace

// Every item is raised to level 2 before one goes higher. An item still at level 1 is listed
// twice, once with each price, and one at level 2 only in the last round.
std::vector<KitchenPurchase> ShoppingList(int restaurant) {
  const auto& prices = PlistDataBinary::RecordOf(restaurant).kitchenUpgradePrices;
  std::vector<KitchenPurchase> list;
  for (int level = 2; level <= Upgrade::kTopLevel; ++level) {
    for (const UpgradeItem item : kPreferred) {
      const Upgrade upgrade(restaurant, item);
      const UpgradePrice price = ParseUpgradePrice(prices.at(item)).value();
      if (upgrade.IsOffered() && upgrade.Level() < level)
        list.push_back({item, level == Upgrade::kTopLevel ? price.toLevel3 : price.toLevel2});
    }
  }
  return list;
}

std::optional<KitchenPurchase> NextPurchase(int restaurant, int level) {
  if (GlobalLevel(restaurant, level) < GameData::RunKitchenUpgradeTutorialAtLevel) return std::nullopt;
  const bool sellsSides = level >= MenuRulesOf(restaurant).dishLevels[kSideOrder];
  for (const KitchenPurchase& purchase : ShoppingList(restaurant)) {
    if (purchase.item == kSideMachine && !sellsSides) continue;
    // Stops instead of trying cheaper entries further down, which would eat up the savings for
    // this one.
    if (purchase.price > Prefs::GetInt(SharedPreferences::coinsCount)) break;
    return purchase;
  }
  return std::nullopt;
}

}  // namespace zest
