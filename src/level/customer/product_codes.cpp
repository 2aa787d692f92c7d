/*
 * Turns the parts of a plate into a product code and a price. Codes come from a fixed list for
 * each kind of restaurant, matched against the whole set of parts. The price is added up part by
 * part instead and does not consult that list.
 */
#include "level/customer/product_codes.h"

#include <algorithm>

#include "data/game_data.h"

namespace zest {
namespace {

// Only an exact match counts, order included: {1, 3, 5} is found in the usual list but {1, 5} and
// {3, 1} are not. No match gives a blank Product, so both halves of its code are empty.
Product ProductMadeOf(int restaurant, const std::vector<int>& parts) {
  const auto& products = ProductsOf(restaurant);
  const auto found = std::ranges::find(products, parts, &Product::IngredientIDs);
  return found == products.end() ? Product() : *found;
}

}  // namespace

// Both lists are built on the first call and live as long as the program, so the reference may be
// kept.
const std::vector<Product>& ProductsOf(int restaurant) {
  static const std::vector<Product> kNuggets{
      {"C", "D1", {2, 3}},      {"C", "D1D2", {2, 3, 4}},    {"C", "D3", {2, 5}},
      {"C", "D3D4", {2, 5, 6}}, {"S", "", {kSideOrderPart}}, {"D", "", {kDrinkPart}},
  };
  static const std::vector<Product> kUsual{
      {"M", "", {1, 3}},           {"M", "D1", {1, 3, 5}},      {"M", "D2", {1, 3, 6}},
      {"M", "D1D2", {1, 3, 5, 6}}, {"A", "", {2, 4}},           {"A", "D1", {2, 4, 7}},
      {"A", "D2", {2, 4, 8}},      {"A", "D1D2", {2, 4, 7, 8}}, {"S", "", {kSideOrderPart}},
      {"D", "", {kDrinkPart}},
  };
  return restaurant == GameData::FirstRestaurantIndex ? kNuggets : kUsual;
}

std::string IdentifyProduct(int restaurant, const std::vector<int>& parts) {
  return std::string(ProductMadeOf(restaurant, parts).type);
}

std::string IdentifyProductDressing(int restaurant, const std::vector<int>& parts) {
  return std::string(ProductMadeOf(restaurant, parts).dressing);
}

// One part stands for the price of the whole dish, so that it is charged once. Usually {1, 3, 5}
// costs the main price, through part 1 alone; in the first restaurant {2, 5, 6} costs the starter
// price, through part 5.
int CalculatePriceIndex(int restaurant, const std::vector<int>& parts) {
  // In the first restaurant it is the topping that makes the dish a main or a starter.
  const bool byTopping = restaurant == GameData::FirstRestaurantIndex;
  const int mainPart = byTopping ? 3 : 1;
  const int starterPart = byTopping ? 5 : 2;
  int price = 0;
  for (const int part : parts) {
    if (part == mainPart) price += GameData::MainProductPrice;
    if (part == starterPart) price += GameData::AptzProductPrice;
    if (part == kSideOrderPart) price += GameData::SideProductPrice;
    if (part == kDrinkPart) price += GameData::DrinkProductPrice;
  }
  return price;
}

}  // namespace zest
