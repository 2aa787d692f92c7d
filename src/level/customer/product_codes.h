// What the parts on a plate add up to, and what that is worth.
//
// Part ids: 1 and 3 make a main dish ("M"), dressed with 5 and 6; 2 and 4 make a starter ("A"), dressed with
// 7 and 8. The first restaurant has one dish ("C", part 2), topped with 3 and then 4, or 5 and then 6.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zest {

inline constexpr int kSideOrderPart = 10;
inline constexpr int kDrinkPart = 11;

struct Product {
  std::string_view type;           ///< "M", "A", "C", "S" or "D".
  std::string_view dressing;       ///< "", "D1", "D1D2"…
  std::vector<int> IngredientIDs;  ///< Its parts, ascending.

  std::string Code() const { return std::string(type).append(dressing); }
};

/// All that can be ordered in a restaurant.
const std::vector<Product>& ProductsOf(int restaurant);
/// The two halves of the code of what these parts, in ascending order, make. Empty if they make nothing.
std::string IdentifyProduct(int restaurant, const std::vector<int>& parts);
std::string IdentifyProductDressing(int restaurant, const std::vector<int>& parts);
/// Coins, at the present prices. Dressings are free.
int CalculatePriceIndex(int restaurant, const std::vector<int>& parts);

}  // namespace zest
