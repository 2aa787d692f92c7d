// What a restaurant's customers can order, and at which level each item joins the menu.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zest {

/// The index of every per-product array and preference table.
enum DishKind { kMainDish, kStarter, kDrink, kSideOrder, kDishKindCount };

enum MenuTopping { kMainTopping1, kMainTopping2, kStarterTopping, kMenuToppingCount };

/// An item that the first customer of its level orders, until it has once been served.
struct NewItem {
  int level;
  std::string_view servedFlag;  ///< A preference key.
  std::string_view code;
};

struct MenuRules {
  std::array<std::string_view, kDishKindCount> orderTypes;  ///< Product codes.
  std::array<std::string_view, 4> orderToppingTypes;        ///< Code suffixes; the first is "plain".
  int starterToppingType;                                   ///< The starter's one of those.
  int mainToppingCount;
  std::array<int, kDishKindCount> dishLevels;
  std::array<int, kMenuToppingCount> toppingLevels;
  /// The highest share of each kind in a level, per cent, and what it rises by while kinds are missing.
  std::array<float, kDishKindCount> maxOrderPrsntg;
  float bonusWithoutSideOrder;
  float bonusWithoutStarter;
  std::span<const NewItem> newItems;
};

const MenuRules& MenuRulesOf(int restaurant);

/// What that level introduces, whether or not it has been served since.
std::optional<NewItem> NewItemAt(int restaurant, int level);

}  // namespace zest
