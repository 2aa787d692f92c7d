// What the automatic player spends its winnings on: kitchen items, never anything that costs gems.
#pragma once

#include <optional>
#include <vector>

namespace zest {

struct KitchenPurchase {
  int item = 0;   ///< Its id on the upgrade screen.
  int level = 0;  ///< The level that it reaches.
  int price = 0;
};

/// The upgrades that the restaurant still lacks, in the order in which the player buys them.
std::vector<KitchenPurchase> ShoppingList(int restaurant);
/// The first of those that are on sale by that level of the restaurant, unless it must be saved up for.
std::optional<KitchenPurchase> NextPurchase(int restaurant, int level);

}  // namespace zest
