// The ten things that can be improved in a kitchen: how far each has come, and what its next level costs.
#pragma once

#include <optional>
#include <string_view>

namespace zest {

/// Equipment is bought with coins. The products, whose selling price rises, are bought with gems.
enum UpgradeItem : int {
  kMainPlates,
  kStarterPlates,
  kMainCookware,
  kStarterCookware,
  kGlasses,
  kSideMachine,
  kMainPrice,
  kStarterPrice,
  kDrinkPrice,
  kSidePrice,
  kUpgradeItemCount
};

/// One item of one restaurant, read from the saved game. Prices and times are GameData's, which must hold
/// that restaurant's.
class Upgrade {
 public:
  static constexpr int kTopLevel = 3;

  Upgrade(int restaurant, int item) : restaurant(restaurant), item(item) {}

  bool IsProduct() const { return item >= kMainPrice; }
  bool ShortensCooking() const { return item >= kMainCookware && item <= kSideMachine; }
  /// The first restaurant makes all its dishes on the same plates and fryers.
  bool IsOffered() const;
  /// From 1.
  int Level() const;
  /// Of the next level; 0 at the top.
  int Cost() const;
  std::string_view BalanceKey() const;

  float CookingSeconds() const;
  int SellingPrice() const;
  int NextSellingPrice() const;

  /// Saves the next level with all that it brings.
  void Raise() const;

 private:
  std::string_view LevelKey() const;
  /// Main dish, starter, drink or side order, from 0: the one that it cooks or is the price of.
  int Course() const { return item - (IsProduct() ? kMainPrice : kMainCookware); }
  int NextPriceIncrement() const;

  int restaurant;
  int item;
};

/// None when the kitchen is fully upgraded.
std::optional<int> RecommendedUpgrade(int restaurant);

}  // namespace zest
