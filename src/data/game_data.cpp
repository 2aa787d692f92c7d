/*
 * Fills the static numbers of GameData for one restaurant or level at a time, from built-in
 * constants, saved preferences and the level lists held by PlistDataBinary. A new call overwrites
 * what the last one left, so the values belong to whichever restaurant or level was asked for
 * last. At creation the first restaurant's prices and cooking times are loaded; upgrade costs and
 * targets wait for their own calls.
 */
#include "data/game_data.h"

#include <algorithm>
#include <span>

#include "data/formats/target_line.h"
#include "data/lists/plist_data_binary.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"

namespace zest {
namespace {

constexpr std::array<std::string_view, kRestaurantCount> kRestaurantNames = {
    "Fast Fooder",    "Urban Cuisine",     "The Eatery",     "Tuscany Yard",  "Dorvik's Cafe",
    "Masala Madness", "Heat at the Beach", "Broasters Hall", "Dessert Galore"};

/// `[product][restaurant]`: main dish, starter, drink, side order.
constexpr std::array<std::array<float, kRestaurantCount>, kProductCount> kBaseCookingSeconds = {{
    {6, 5, 5, 5, 5, 5, 5, 6, 5},
    {6, 5, 5, 5, 6, 4, 0, 6, 6},
    {5, 5, 6, 5, 4, 6, 5, 5, 4},
    {5, 6, 5, 5, 5, 6, 5, 6, 4},
}};

/// Far above what upgrades give. With a damaged save's price the generator might never reach its target.
constexpr int kMaxPriceRise = 1000;

// Writes through the spans into the caller's arrays. Entries beyond the array are ignored, and an
// item whose entry is missing or does not parse keeps the numbers it had. The second span must be
// at least as long as the first.
void ReadPrices(const std::vector<std::string>& entries, std::span<int> toLevel2, std::span<int> toLevel3) {
  for (std::size_t item = 0; item < std::min(entries.size(), toLevel2.size()); ++item) {
    if (const auto price = ParseUpgradePrice(entries[item])) {
      toLevel2[item] = price->toLevel2;
      toLevel3[item] = price->toLevel3;
    }
    Log::Error("item: {} coins1up: {} coins2Up {}", item, toLevel2[item], toLevel3[item]);
  }
}

TargetLine LineOf(int restaurant, int level) {
  // A saved state above 0 means that the level was won, which selects the replay lines.
  const bool wasWon = Prefs::GetInt(Key(SharedPreferences::resLevelsState.at(restaurant), level)) > 0;
  const PlistRawBinaryVar& record = PlistDataBinary::RecordOf(restaurant);
  const auto& lines = wasWon ? record.plistTargets2 : record.plistTargets;
  // The signed size lets the index be compared without conversion. A level outside the list and a
  // line that does not parse both end as an empty TargetLine.
  if (level < 0 || level >= std::ssize(lines)) return {};
  return ParseTargetLine(lines[level]).value_or(TargetLine{});
}

}  // namespace

void GameData::OnCreate() {
  if (!KeepOnlyFirst(instance, *this)) Log::Error("Detected instance");
  SetValuesAtStart();
}

// The first restaurant has index 6, so without upgrades the prices start at 7, 8, 3 and 5.
void GameData::SetValuesAtStart() {
  GetProductPrice(FirstRestaurantIndex);
  GetCookingTime(FirstRestaurantIndex);
}

void GameData::SaveRestaurantNames() {
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    Prefs::SetString(SharedPreferences::restaurantName[restaurant], kRestaurantNames[restaurant]);
  }
}

void GameData::GetProductPrice(int res) {
  const auto& keys = SharedPreferences::ProductUpgradePrices.at(res);
  // The saved number is the rise, not the price. For a base of 10, a saved 5 gives 15, a saved
  // 5000 gives 1010, and a negative one leaves 10.
  const auto rise = [&](int product) { return std::clamp(Prefs::GetInt(keys[product]), 0, kMaxPriceRise); };
  MainProductPrice = mainPpricesORG[res] + rise(0);
  AptzProductPrice = aptzPpricesORG[res] + rise(1);
  DrinkProductPrice = drnkPpricesORG[res] + rise(2);
  SideProductPrice = sidePpricesORG[res] + rise(3);
}

// The saved number is the seconds taken off: a base of 6 with 1 saved gives 5.
void GameData::GetCookingTime(int res) {
  const auto& keys = SharedPreferences::CookingTimeUpgrade.at(res);
  const auto seconds = [&](int product) {
    return kBaseCookingSeconds[product][res] - Prefs::GetFloat(keys[product]);
  };
  MainPreprTime = seconds(0);
  AptzrPrepTime = seconds(1);
  DrinkPrepTime = seconds(2);
  SidePreprTime = seconds(3);
}

// The target arrays have six places, which sets how many entries are used.
void GameData::InitCoinsForKitchenUpgrade(int resNumber) {
  ReadPrices(PlistDataBinary::RecordOf(resNumber).kitchenUpgradePrices,
             CoinsRequiredForKitchenUpgrade1.value(), CoinsRequiredForKitchenUpgrade2.value());
}

// Despite its name this fills the gem prices, one pair for each of the four products.
void GameData::InitCoinsForProductUpgrade(int resNumber) {
  ReadPrices(PlistDataBinary::RecordOf(resNumber).productUpgradePrices,
             GemsRequiredForProductUpgrade1.value(), GemsRequiredForProductUpgrade2.value());
}

bool GameData::InitTarget(int resNumber, int levelnumber) {
  const TargetLine line = LineOf(resNumber, levelnumber);
  // Replaced even by an empty list, so no target carries over from the level before. The values
  // below do: after "T=250+ET=20", the line "T=300" sets coins to 300 and leaves timeExtend at 20.
  TargetType = line.targets;
  if (line.coins) coins = *line.coins;
  if (line.extraSeconds) timeExtend = *line.extraSeconds;
  if (line.mode) mode = *line.mode;
  if (line.starsForKey) RequiredStarsForMedal = *line.starsForKey;
  return true;
}

// Compares whole names, and "coins" is among them only if the line began with a T part.
bool GameData::HasTarget(std::string_view name) { return std::ranges::count(TargetType, name) > 0; }

}  // namespace zest
