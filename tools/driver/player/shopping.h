// What the automatic player spends its winnings on: kitchen items, never anything that costs gems.
#pragma once

#include <optional>
#include <vector>

#include "progression/upgrades/upgrade_items.h"

namespace zest {

struct KitchenPurchase {
  UpgradeItem item = kMainPlates;
  int price = 0;
};

/// The upgrades that the restaurant still lacks, in the order in which the player buys them.
std::vector<KitchenPurchase> ShoppingList(int restaurant);
/// The first of those that are on sale by that level of the restaurant, unless it must be saved up for.
std::optional<KitchenPurchase> NextPurchase(int restaurant, int level);

}  // namespace zest
