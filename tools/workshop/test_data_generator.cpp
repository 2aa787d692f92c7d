/*
 * Turns the designer's form into the preferences and game data that the level generator reads, and
 * shows its figures. Handlers store each choice as it is made. The button then checks the whole
 * form again, writes the upgrades and only after that starts the generator. In the stored numbers,
 * -1 for the level and 0 for the coins mean that the input was refused.
 */
#include "workshop/test_data_generator.h"

#include <algorithm>

#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/basics.h"
#include "progression/levels/new_level_popup.h"

namespace zest {
namespace {

constexpr int kDishesEntry = 2, kLikesEntry = 3;
constexpr std::array kModeLetters{"e", "m", "h"};

/// The preference of how many of that kind can be made at once.
std::string_view CapacityKey(int restaurant, int kind) {
  // The results stand in the order of the dish kinds: main, starter, drink, side. Main dish and
  // starter share one row of cookware keys, at places 2 and 3.
  const auto& cookware = SharedPreferences::mainIngredientsMaxCounts[restaurant];
  return std::array{cookware[2], cookware[3], SharedPreferences::drinksMaxCounts[restaurant][0],
                    SharedPreferences::NewSideOrderMaxCounts[restaurant][0]}[kind];
}

// Whole percentages, with fractions dropped. If the increments were 10 and 20, a price of 50 would
// give 0, 5 and (50 + 5) * 20 / 100 = 11. `upgrade` indexes the array unchecked, so it must have
// passed ReadUpgrade.
int PriceAddition(int price, int upgrade) {
  const int first = price * GameData::PP1stIncrement / 100;
  return std::array{0, first, (price + first) * GameData::PP2ndIncrement / 100}[upgrade];
}

// Seven significant digits hide the noise of float sums, and trailing zeros are dropped: 2.5 shows
// as 2.5.
void ShowSeconds(Ref<Label> label, float seconds) { label->text = fmt::format("{:.7g}", seconds); }

}  // namespace

void TestDataGenerator::OnCreate() {
  instnce = this;
  getDataBtn->onClick = Call(*this, &TestDataGenerator::GetMyDataBtnPressed);
}

// With the flag set the generator would go on to fill in a level's description.
void TestDataGenerator::OnStart() { Prefs::SetFlag(SharedPreferences::DirectedGamePlay, false); }

void TestDataGenerator::SelectRestaurant(const Dropdown& dropdown) {
  if (dropdown.Value() == 0) return;
  resNum = GameData::restaurantUnlockOrder.at(dropdown.Value() - 1);
  // The highest level and the unlocks depend on the restaurant, so a level that is already typed
  // must be judged again.
  SelectCurrentLevel(*levelNumberField);
}

void TestDataGenerator::SelectDifficultyMode(const Dropdown& dropdown) {
  if (dropdown.Value() == 0) return;
  selectedMode = static_cast<SelectionMode>(dropdown.Value());
  GameData::mode = kModeLetters.at(dropdown.Value() - 1);
}

void TestDataGenerator::SelectMainTarget(const Dropdown& dropdown) {
  // Coins are a target in each case; dishes or likes are added to them, not put in their place.
  GameData::TargetType = {"coins"};
  if (dropdown.Value() == kDishesEntry) GameData::TargetType.emplace_back("dishes");
  if (dropdown.Value() == kLikesEntry) GameData::TargetType.emplace_back("likes");
}

void TestDataGenerator::SelectCurrentLevel(const InputField& field) {
  if (field.text.empty() || resNum < 0) return;
  // Levels are typed from 1 and kept from 0: "5" becomes 4. Refused input becomes 0 - 1 = -1,
  // which ReadForm looks for.
  levelnumber = ReadNumber(field, "The level", 1, LevelCountOf(resNum)).value_or(0) - 1;
  if (levelnumber < 0) return;
  NewLevelPopup::resLevel = levelnumber;

  const MenuRules& menu = MenuRulesOf(resNum);
  for (const DishKind kind : {kStarter, kSideOrder})
    dishesUnlock[kind]->SetQuietly(levelnumber >= menu.dishLevels[kind]);
  for (int topping = 0; topping < kMenuToppingCount; ++topping)
    toppingUnlocked[topping]->SetQuietly(levelnumber >= menu.toppingLevels[topping]);
}

void TestDataGenerator::GetCoinsNeeded(const InputField& field) {
  if (!field.text.empty()) coinsNeeded = ReadNumber(field, "The coin target", 1, kMostCoins).value_or(0);
}

std::optional<int> TestDataGenerator::ReadUpgrade(const InputField& field) {
  // An empty field means no upgrade, whereas nullopt means that the text was refused.
  return field.text.empty() ? 0 : ReadNumber(field, "An upgrade", 0, kTopUpgrade);
}

std::optional<int> TestDataGenerator::ReadNumber(const InputField& field, std::string_view what, int lowest,
                                                 int highest) {
  const std::optional<int> number = ParseInt(field.text);
  const bool fits = number && *number >= lowest && *number <= highest;
  // A good number clears the message, even one about another field. Callers that read several
  // fields must therefore stop at the first bad one.
  messageTxt->text = fits ? "" : fmt::format("{} must be a number from {} to {}.", what, lowest, highest);
  return fits ? number : std::nullopt;
}

bool TestDataGenerator::ReadForm() {
  const auto refuse = [this](const char* why) {
    messageTxt->text = why;
    return false;
  };
  if (resNum < 0) return refuse("Choose a restaurant.");
  if (selectedMode == SelectionMode::selectMode) return refuse("Choose a mode.");
  if (levelNumberField->text.empty()) return refuse("Type a level.");
  if (coinNeededField->text.empty()) return refuse("Type a coin target.");

  SelectCurrentLevel(*levelNumberField);
  if (levelnumber < 0) return false;
  GetCoinsNeeded(*coinNeededField);
  const auto isValid = [this](Ref<InputField> field) { return ReadUpgrade(*field).has_value(); };
  // Both && and all_of stop at the first failure, which keeps its message on the screen.
  return coinsNeeded > 0 && std::ranges::all_of(kitchenUpgrades, isValid) &&
         std::ranges::all_of(productUpgrades, isValid);
}

void TestDataGenerator::GetMyDataBtnPressed() {
  // The target dropdown may never have been touched, in which case the list is still empty.
  if (GameData::TargetType.empty()) GameData::TargetType = {"coins"};
  if (!ReadForm()) return;
  resNumber = resNum;
  GameData::coins = coinsNeeded;
  SetKitchenUpgrade();
  SetProductUpgrade();
  GetDataBtnPressed();
}

void TestDataGenerator::SetKitchenUpgrade() {
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    // The first restaurant's starter comes out of the main dish's fryers.
    const bool hasCookware = resNum != GameData::FirstRestaurantIndex || kind != kStarter;
    // value() cannot throw here, because ReadForm has accepted each of these fields just before.
    const int upgrade = hasCookware ? ReadUpgrade(*kitchenUpgrades[kind]).value() : 0;
    Prefs::SetFloat(SharedPreferences::CookingTimeUpgrade[resNum][kind],
                    static_cast<float>(upgrade) * GameData::CookingTimeDecrease);
    // Upgrade 0 still allows one at a time and upgrade 2 allows three. Zero is kept for a kind
    // without cookware of its own.
    Prefs::SetInt(CapacityKey(resNum, kind), hasCookware ? upgrade + 1 : 0);
  }
}

void TestDataGenerator::SetProductUpgrade() {
  // Listed in the order of the dish kinds, because the loop uses one index for prices, fields and
  // preference keys.
  const std::array basePrices{GameData::mainPpricesORG[resNum], GameData::aptzPpricesORG[resNum],
                              GameData::drnkPpricesORG[resNum], GameData::sidePpricesORG[resNum]};
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    const int upgrade = ReadUpgrade(*productUpgrades[kind]).value();
    Prefs::SetInt(SharedPreferences::ProductUpgradePrices[resNum][kind],
                  PriceAddition(basePrices[kind], upgrade));
    // Product levels are stored from 1, so a field with 0 is saved as level 1.
    Prefs::SetInt(SharedPreferences::ProductUpgradeLevel[resNum][kind], upgrade + 1);
  }
}

void TestDataGenerator::SetDisplayedUi() {
  // Doubled braces print as single ones. Items 1 and 2 give "{1,2,}", with a comma after the last;
  // orders "1,2" and "3" give "{1,2},{3}" below.
  orderTxtField->text = fmt::format("{{{},}}", fmt::join(orderlist, ","));
  customersOrdersTxt->text = fmt::format("{{{}}}", fmt::join(CustomerOrder, "},{"));
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    itemProductPrice[kind]->SetNumber(prductUpgrdPrice[kind]);
    ShowSeconds(cookingTimeTxt[kind], dishCookingTime[kind]);
    ShowSeconds(prepTimeTxt[kind], dishPrepTime[kind]);
  }
  ShowSeconds(customerDelaytxt, customerDelay);
  ShowSeconds(servingDelay, servingDelayAmount);
  ShowSeconds(timeWithoutDelayTxt, totalTimeForCooking);
  ShowSeconds(totalTimeToCook, timewithdelay);

  totalCoinsTxt->SetNumber(collectableCoins);
  // collectableCoins includes the tips: 500 with 40 in tips shows 460 here.
  obtainableCoinsTxt->SetNumber(collectableCoins - tipCount);
  tipAmountTxt->SetNumber(tipCount);
  likeAmountTxt->SetNumber(likesCount);
  dishAmountTxt->SetNumber(totaldishes);
  customerCountTxt->SetNumber(customersCount);
  keyStarNumberTxt->text = "Null";
  StarsAmountTxt[0]->SetNumber(oneStarAmount);
  StarsAmountTxt[1]->SetNumber(twoStarAmount);
  StarsAmountTxt[2]->SetNumber(threeStarAmount);
}

}  // namespace zest
