/*
 * Holds two constant menus, one for the first restaurant and one shared by all others, and looks
 * them up by restaurant index. The unlock levels come from GameData and appear both in the menus
 * and in the lists of new items, so the two have to agree.
 */
#include "data/menu_rules.h"

#include <limits>

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zest {
namespace {

// The largest int, so a topping with this value stays locked: the first restaurant has no second
// main topping.
constexpr int kNever = std::numeric_limits<int>::max();

// A code joins an order type and a topping suffix: "CD1" with "D2" gives "CD1D2".
constexpr NewItem kFirstRestaurantItems[] = {
    {GameData::hamAptzrUnlkLvl, SharedPreferences::isFirstRes5D3TopingServed, "CD3"},
    {GameData::hamMainTpngUnlkLvl, SharedPreferences::isFirstRes5D2TopingServed, "CD1D2"},
    {GameData::hamAptzrTpngUnlkLvl, SharedPreferences::isFirstRes5D4TopingServed, "CD3D4"},
    {GameData::hamSideOdrUnlkLvl, SharedPreferences::isFirstRes5SideOrderServed, "S"},
};

constexpr NewItem kUsualItems[] = {
    {GameData::aptzrUnlkLvl, SharedPreferences::isFirstAppatizerServed, "A"},
    {GameData::mainTpng1UnlkLvl, SharedPreferences::isFirstMD1TopingServed, "MD1"},
    {GameData::aptzrTpngUnlkLvl, SharedPreferences::isFirstAD1TopingServed, "AD1"},
    {GameData::mainTpng2UnlkLvl, SharedPreferences::isFirstMD2TopingServed, "MD2"},
    {GameData::sideOdrUnlkLvl, SharedPreferences::isFirstSideOrderServed, "S"},
};

/// Its "main dish" and "starter" are one dish with two different toppings.
constexpr MenuRules kFirstRestaurantMenu{
    .orderTypes = {"CD1", "CD3", "D", "S"},
    .orderToppingTypes = {"", "D2", "D4"},
    .starterToppingType = 2,
    .mainToppingCount = 1,
    .dishLevels = {0, GameData::hamAptzrUnlkLvl, 0, GameData::hamSideOdrUnlkLvl},
    .toppingLevels = {GameData::hamMainTpngUnlkLvl, kNever, GameData::hamAptzrTpngUnlkLvl},
    .maxOrderPrsntg = {30, 25, 25, 20},
    .bonusWithoutSideOrder = 6.66f,
    .bonusWithoutStarter = 22.5f,
    .newItems = kFirstRestaurantItems,
};

// The shares add up to 100. Without the side order, its 15 split over three kinds is 5 each;
// without the starter as well, 25 + 15 split over two is 20 each. The starter's topping type 1 is
// "D1", which gives the code "AD1".
constexpr MenuRules kUsualMenu{
    .orderTypes = {"M", "A", "D", "S"},
    .orderToppingTypes = {"", "D1", "D2", "D1D2"},
    .starterToppingType = 1,
    .mainToppingCount = 2,
    .dishLevels = {0, GameData::aptzrUnlkLvl, 0, GameData::sideOdrUnlkLvl},
    .toppingLevels = {GameData::mainTpng1UnlkLvl, GameData::mainTpng2UnlkLvl, GameData::aptzrTpngUnlkLvl},
    .maxOrderPrsntg = {35, 25, 25, 15},
    .bonusWithoutSideOrder = 5,
    .bonusWithoutStarter = 20,
    .newItems = kUsualItems,
};

}  // namespace

const MenuRules& MenuRulesOf(int restaurant) {
  return restaurant == GameData::FirstRestaurantIndex ? kFirstRestaurantMenu : kUsualMenu;
}

std::optional<NewItem> NewItemAt(int restaurant, int level) {
  // The first match wins, so of two items with the same level only the earlier one is found.
  for (const NewItem& item : MenuRulesOf(restaurant).newItems) {
    if (item.level == level) return item;
  }
  return std::nullopt;
}

}  // namespace zest
