// The look of the kitchen upgrade popup: two shelves of cards, and the chef or the chosen item beside them.
#pragma once

#include "engine/core/object.h"

namespace zest {

struct MapFrame;

/// The template "KitchenUpgrades". Its cards are "Item0" to "Item9".
void BuildUpgradePopup(Object& root);
/// The map's own copy, which also has a back button and works with the map's tutorial.
Object& AddUpgradePopup(MapFrame& frame);

}  // namespace zest
