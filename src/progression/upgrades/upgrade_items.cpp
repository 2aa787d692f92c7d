/*
 * Translates an item of a restaurant into its saved level, its cost and its effect, and chooses
 * which item to recommend. An Upgrade holds no level of its own: each call reads the saved game
 * again, so the same object gives new answers after Raise. LevelKey and Course turn the item's
 * number into table positions, which ties the order of the UpgradeItem values to the order of the
 * tables.
 */
#include "progression/upgrades/upgrade_items.h"

#include <array>
#include <span>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/io/prefs.h"

namespace zest {
namespace {

using namespace SharedPreferences;

/// The lowest level that can still be raised, and the first of the items at that level.
std::optional<int> LeastUpgraded(int restaurant, std::span<const UpgradeItem> items) {
  // Going by level first keeps the kitchen even: with plates at level 2 and cookware at level 1,
  // the cookware is returned although the plates come first in the list.
  for (int level = 1; level < Upgrade::kTopLevel; ++level) {
    for (const int item : items) {
      const Upgrade upgrade(restaurant, item);
      if (upgrade.IsOffered() && upgrade.Level() == level) return item;
    }
  }
  return std::nullopt;
}

}  // namespace

bool Upgrade::IsOffered() const {
  return restaurant != GameData::FirstRestaurantIndex || (item != kStarterPlates && item != kStarterCookware);
}

std::string_view Upgrade::LevelKey() const {
  if (IsProduct()) return ProductUpgradeLevel.at(restaurant).at(Course());
  if (item == kGlasses) return drinksMaxCounts.at(restaurant)[0];
  if (item == kSideMachine) return NewSideOrderMaxCounts.at(restaurant)[0];
  // What remains here is items 0 to 3, the plates and cookware of main dish and starter, whose
  // numbers are the table's indices.
  return mainIngredientsMaxCounts.at(restaurant).at(item);
}

int Upgrade::Level() const { return Prefs::GetInt(LevelKey(), 1); }

int Upgrade::Cost() const {
  // Without this, an item at the top would be given the second upgrade's price.
  if (Level() >= kTopLevel) return 0;
  const bool first = Level() == 1;
  if (IsProduct()) {
    // Products are looked up by course, 0 to 3, but equipment below by its item number, 0 to 5.
    return (first ? GameData::GemsRequiredForProductUpgrade1 : GameData::GemsRequiredForProductUpgrade2)
        .at(Course());
  }
  return (first ? GameData::CoinsRequiredForKitchenUpgrade1 : GameData::CoinsRequiredForKitchenUpgrade2)
      .at(item);
}

std::string_view Upgrade::BalanceKey() const { return IsProduct() ? diamondsCount : coinsCount; }

float Upgrade::CookingSeconds() const {
  const std::array<float, 4> seconds{GameData::MainPreprTime, GameData::AptzrPrepTime,
                                     GameData::DrinkPrepTime, GameData::SidePreprTime};
  // Meant for cookware, glasses, side machine and products. For plates Course() is negative, and
  // at() throws.
  return seconds.at(Course());
}

int Upgrade::SellingPrice() const {
  const std::array<int, 4> prices{GameData::MainProductPrice, GameData::AptzProductPrice,
                                  GameData::DrinkProductPrice, GameData::SideProductPrice};
  return prices.at(Course());
}

/// A share of the present price, rounded up. It replaces the increment before it.
int Upgrade::NextPriceIncrement() const {
  const int percent = Level() == 1 ? GameData::PP1stIncrement : GameData::PP2ndIncrement;
  // Adding 99 before the whole-number division rounds up: 10 percent of 25 gives (250 + 99) / 100
  // = 3, while 10 percent of 20 gives exactly 2.
  return (SellingPrice() * percent + 99) / 100;
}

int Upgrade::NextSellingPrice() const {
  constexpr std::array kBasePrices{GameData::mainPpricesORG, GameData::aptzPpricesORG,
                                   GameData::drnkPpricesORG, GameData::sidePpricesORG};
  // Built on the base price, not the present one: with a base of 20, a present price of 22 and 10
  // percent, the increment is 3 and the next price 23.
  return kBasePrices.at(Course()).at(restaurant) + NextPriceIncrement();
}

void Upgrade::Raise() const {
  if (IsProduct()) Prefs::SetInt(ProductUpgradePrices.at(restaurant).at(Course()), NextPriceIncrement());
  if (ShortensCooking()) {
    const std::string_view secondsOff = CookingTimeUpgrade.at(restaurant).at(Course());
    // The seconds saved add up over the levels, whereas the price increment above is overwritten.
    Prefs::SetFloat(secondsOff, Prefs::GetFloat(secondsOff) + GameData::CookingTimeDecrease);
  }
  // The level goes last, since NextPriceIncrement picks its percentage by the present level.
  Prefs::SetInt(LevelKey(), Level() + 1);
}

std::optional<int> RecommendedUpgrade(int restaurant) {
  constexpr std::array kFirst{kMainPlates,      kMainCookware, kMainPrice, kStarterPlates,
                              kStarterCookware, kStarterPrice, kGlasses,   kDrinkPrice};
  constexpr std::array kLast{kSideMachine, kSidePrice};
  // The side order's two items are considered only when each offered item in kFirst is at the top.
  const auto item = LeastUpgraded(restaurant, kFirst);
  return item ? item : LeastUpgraded(restaurant, kLast);
}

}  // namespace zest
