// The card beside the upgrade shelves: the chosen item, its figures before and after, and its price.
#pragma once

#include "progression/upgrades/kitchen_upgrade_items.h"

namespace zest {

/// Named "ItemInfo", with "Details" and "BuyBtn" below it.
void AddUpgradeDetails(Object& parent, KitchenUpgradeItems& panel, Vec2 at);

}  // namespace zest
