// Everything that the store sells for money, and what each item holds.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/shared_preferences.h"
#include "engine/draw/picture.h"
#include "engine/io/prefs.h"

namespace zest {

// One row of the store's table, which IapHandler::GrantStoreItem pays out. Amounts default to
// nothing, so a row names only what it holds. Rows use designated initializers, which must follow
// the order of the fields here.
struct StoreItem {
  /// The numbers are those that analytics reports.
  enum Kind { kCoins = 1, kGems, kRemoveAds, kPack, kSpecialOffer };

  std::string_view title;
  Kind kind;
  // Not unique, even within a kind: items 10, 16 and 17 are all gems with id 5. Use the item
  // number to identify an item.
  int idInKind;
  int coins = 0;
  int gems = 0;
  // A pack with 6 gives 6 of every booster, not 6 shared among them.
  int boosters = 0;  ///< Of each kind.
  // Takes the booster at index 4 out of the pack. Only the Daily Pack sets it.
  bool lacksCupcakes = false;
  // Added to hours that are still waiting to start, rather than replacing them.
  int hours = 0;  ///< Of unlimited lives.
  // True sets the saved flag; false leaves it alone, so a later purchase does not bring the ads
  // back.
  bool removesAds = false;
};

// These three are positions in kStoreItems. The same numbers pick the saved prices and the picture
// names, so a row put in the middle would shift them all; new rows belong at the end.
inline constexpr int kRemoveAdsItem = 0;
inline constexpr int kSpecialOffer1Item = 14;
inline constexpr int kSpecialOffer2Item = 15;

// clang-format off
/// By item number.
inline constexpr std::array<StoreItem, 18> kStoreItems{{
    {.title = "No More Ads",     .kind = StoreItem::kRemoveAds, .idInKind = 0, .removesAds = true},
    {.title = "Cup of Coins",    .kind = StoreItem::kCoins, .idInKind = 1, .coins = 600},
    {.title = "Tip Jar",         .kind = StoreItem::kCoins, .idInKind = 2, .coins = 3000},
    {.title = "Sack of Coins",   .kind = StoreItem::kCoins, .idInKind = 3, .coins = 7500},
    {.title = "Pot of Coins",    .kind = StoreItem::kCoins, .idInKind = 4, .coins = 15000},
    {.title = "Chest of Coins",  .kind = StoreItem::kCoins, .idInKind = 5, .coins = 25000},
    {.title = "Saucer of Gems",  .kind = StoreItem::kGems, .idInKind = 1, .gems = 100},
    {.title = "Gem Sundae",      .kind = StoreItem::kGems, .idInKind = 2, .gems = 600},
    {.title = "Pouch of Gems",   .kind = StoreItem::kGems, .idInKind = 3, .gems = 1400},
    {.title = "Pot of Gems",     .kind = StoreItem::kGems, .idInKind = 4, .gems = 3000},
    {.title = "Chest of Gems",   .kind = StoreItem::kGems, .idInKind = 5, .gems = 8000},
    {.title = "Daily Pack",      .kind = StoreItem::kPack, .idInKind = 1,
     .gems = 50, .boosters = 2, .lacksCupcakes = true},
    {.title = "Starter Pack",    .kind = StoreItem::kPack, .idInKind = 2,
     .coins = 3000, .gems = 600, .boosters = 1, .hours = 24, .removesAds = true},
    {.title = "Basic Pack",      .kind = StoreItem::kPack, .idInKind = 3,
     .coins = 1500, .gems = 300, .boosters = 2, .hours = 12, .removesAds = true},
    {.title = "Special Offer",   .kind = StoreItem::kSpecialOffer, .idInKind = 1,
     .coins = 15000, .gems = 1500, .boosters = 6, .hours = 48, .removesAds = true},
    {.title = "Grand Offer",     .kind = StoreItem::kSpecialOffer, .idInKind = 2,
     .coins = 25000, .gems = 3000, .boosters = 8, .hours = 48, .removesAds = true},
    {.title = "Cart of Gems",    .kind = StoreItem::kGems, .idInKind = 5, .gems = 12000},
    {.title = "Gem Banquet",     .kind = StoreItem::kGems, .idInKind = 5, .gems = 15000},
}};
// clang-format on

constexpr bool IsStoreItem(int item) { return item >= 0 && item < static_cast<int>(kStoreItems.size()); }

/// How many of that booster (an index of `BoosterCount`) the item holds.
constexpr int BoostersIn(const StoreItem& item, int booster) {
  constexpr int kCupcake = 4;
  // The condition covers both tests: the Daily Pack gives 0 for booster 4 and 2 for booster 3, and
  // the Starter Pack gives 1 for either.
  return item.lacksCupcakes && booster == kCupcake ? 0 : item.boosters;
}

/// 200 × 160.
inline Picture StoreItemPicture(int item) { return "store/item" + std::to_string(item); }

/// What the app store last said that the item costs.
inline std::string PriceText(int item) {
  // Shows "Buy" until a price has been saved. A number outside the price list, such as -1, throws,
  // so SetInappPrices handles kFree first.
  return Prefs::GetString(SharedPreferences::PricesForInapp.at(item), "Buy");
}

}  // namespace zest
