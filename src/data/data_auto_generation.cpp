/*
 * Turns a coin goal and a restaurant's menu into a random level. Dishes are dealt as counts per
 * kind until their worth reaches the goal, evened out and trimmed, then drawn one by one into a
 * list of order codes that is cut into customers. Cooking time and star thresholds follow from the
 * same counts. The steps share their figures through members and some use up what earlier ones
 * made, so they have to run in the order Generate gives them.
 */
#include "data/data_auto_generation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>
#include <span>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "level/target_handler.h"
#include "progression/description/select_level_popup.h"
#include "progression/levels/new_level_popup.h"

namespace zest {
namespace {

struct ModeRules {
  std::string_view name;
  int oneStarPercent;
  int smallestOrder;  ///< A customer takes this many items, or one more.
};

/// By SelectionMode.
constexpr std::array<ModeRules, 4> kModes = {
    {{"selectMode", 75, 1}, {"easy", 75, 1}, {"medium", 85, 1}, {"hard", 90, 2}}};

constexpr std::array kCustomerDelays = {2.5f, 3.0f, 3.5f, 2.0f};
constexpr int kSpareCoins = 10;  ///< How far above its target a level's worth may stay.
constexpr int kTrimPasses = 31;
constexpr float kTrimShareTolerance = 3;
constexpr int kLongestRun = 2;  ///< Of the same item.
constexpr int kExtraCustomers = 3;
constexpr float kLongestLevelSeconds = 1e9f;  ///< Fits an int, whatever a list or a save says.

// These index Menu().orderToppingTypes, where a single main topping has its own index plus one.
constexpr int kPlain = 0;
constexpr int kBothToppings = 3;

const ModeRules& RulesOf(DataAutoGeneration::SelectionMode mode) { return kModes.at(static_cast<int>(mode)); }

bool CoinToss() { return Random::Range(0, 2) == 1; }

template <class List>
auto PickFrom(const List& list) {
  return list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

void DataAutoGeneration::OnCreate() {
  if (!instance) instance = this;
}

float DataAutoGeneration::GetDelayInCustomers() { return PickFrom(kCustomerDelays); }

void DataAutoGeneration::GetDataBtnPressed() { Generate(NewLevelPopup::resLevel); }

void DataAutoGeneration::Generate(int level) {
  selectedLevel = std::max(level, 0);
  ResetValues();
  // Reads GameData::coins as the coin goal, and SetTargetAmount later overwrites it with the
  // one-star amount. The target line therefore has to be read again before another Generate.
  GiveMeMyTarget();
  OpenDishes();
  GenerateDishesAmount();
  PreCaluculateOrders();
  GenerateDataString();
  CalculateAmounts();
  SetTargetAmount(selectedMode);
  SetAmountsAndValues();
}

void DataAutoGeneration::ResetValues() {
  GameData::likes = GameData::dishes = 0;
  // These calls fill the GameData prices and times copied below. The copies are indexed by
  // DishKind, so their order must match the enum's.
  GameData::GetProductPrice(resNumber);
  GameData::GetCookingTime(resNumber);
  prductUpgrdPrice = {GameData::MainProductPrice, GameData::AptzProductPrice, GameData::DrinkProductPrice,
                      GameData::SideProductPrice};
  dishCookingTime = {GameData::MainPreprTime, GameData::AptzrPrepTime, GameData::DrinkPrepTime,
                     GameData::SidePreprTime};

  orderlist.clear();
  CustomerOrder.clear();
  dishesCount = {};
  dishPrepTime = {};
  totaldishes = stringCounter = tipCount = collectableCoins = 0;

  const auto isReached = [&](int level) { return selectedLevel >= level; };
  std::ranges::transform(Menu().dishLevels, dishesUnlocked.begin(), isReached);
  std::ranges::transform(Menu().toppingLevels, toppingsUnlocked.begin(), isReached);
  if (resNumber != GameData::FirstRestaurantIndex) Log::Info("2 is {}", toppingsUnlocked[kStarterTopping]);
}

void DataAutoGeneration::GiveMeMyTarget() {
  GameData::isTimeLimitApplied = GameData::HasTarget("time");
  if (!GameData::TargetType.empty()) {
    maxCoinNeeded = GameData::coins;
    GameData::MainTarget = GameData::TargetType.front();
  }
  for (const std::string& target : GameData::TargetType) {
    if (target == "likes" || target == "dishes") GameData::MainTarget = target;
    if (target == "trash" || target == "burn" || target == "nlc") GameData::SecondaryTarget = target;
  }

  const std::string& mode = GameData::mode;
  selectedMode = mode == "h"   ? SelectionMode::hard
                 : mode == "m" ? SelectionMode::medium
                               : SelectionMode::easy;
  Log::Error("Coins Are{}", maxCoinNeeded);
  Log::Error("mode is {}", mode);
  Log::Error("Selected mode is {}", RulesOf(selectedMode).name);
}

void DataAutoGeneration::OpenDishes() {
  // The order matters: Rebalance hands surplus dishes to the next kind in this list, and Trim
  // walks it backwards. The size is noted now because GenerateDataString later empties the list.
  myDishes = {kMainDish, kStarter, kDrink, kSideOrder};
  std::erase_if(myDishes, [&](DishKind kind) { return !dishesUnlocked[kind]; });
  availableDishesCount = static_cast<int>(myDishes.size());

  prsntgAddItems = 0;
  if (!dishesUnlocked[kSideOrder]) {
    prsntgAddItems = dishesUnlocked[kStarter] ? Menu().bonusWithoutSideOrder : Menu().bonusWithoutStarter;
  }
}

void DataAutoGeneration::GenerateDishesAmount() {
  // Runs at least once, so even a goal of 0 gives one dish and ExceedsShare never divides by zero.
  // Rebalance keeps the number of dishes but changes their worth, as prices differ, which is why
  // Trim comes after it.
  do {
    ChangeDishCount(PickFrom(myDishes), +1);
  } while (collectableCoins < maxCoinNeeded);
  Rebalance();
  Trim();
}

void DataAutoGeneration::ChangeDishCount(DishKind kind, int by) {
  dishesCount[kind] += by;
  totaldishes += by;
  tipCount += by * tipPerDish;
  collectableCoins += by * (prductUpgrdPrice[kind] + tipPerDish);
}

// Shares are in percent and a share equal to the cap is still allowed: 6 dishes of 10 make 60,
// which passes a cap of 50 with a bonus of 10.
bool DataAutoGeneration::ExceedsShare(DishKind kind, float tolerance) const {
  const float dishPrsntg = static_cast<float>(dishesCount[kind]) / static_cast<float>(totaldishes) * 100;
  return dishPrsntg > Menu().maxOrderPrsntg[kind] + prsntgAddItems + tolerance;
}

// Moves one dish at a time to the next kind, the last handing on to the first, so the total stays
// the same. With a single kind in play the next kind is itself, so its cap plus bonus must reach
// 100 for the loop to end.
void DataAutoGeneration::Rebalance() {
  for (std::size_t position = 0; position < myDishes.size(); ++position) {
    while (ExceedsShare(myDishes[position])) {
      ChangeDishCount(myDishes[position], -1);
      ChangeDishCount(myDishes[(position + 1) % myDishes.size()], +1);
    }
  }
}

// Each pass takes at most one dish of each kind: main dishes freely, others only when well over
// their share, and never the last dish of the level. The worth is checked once per pass and may
// fall below the goal: with a goal of 100 and a worth of 111, dropping a main dish priced 20 with
// its tip of 2 leaves 89. The stars are worked out from what remains.
void DataAutoGeneration::Trim() {
  for (int pass = 0; pass < kTrimPasses; ++pass) {
    if (collectableCoins <= maxCoinNeeded + kSpareCoins) return;
    for (const DishKind kind : std::views::reverse(myDishes)) {
      const bool canSpareOne = dishesCount[kind] > 0 && totaldishes > 1;
      if (canSpareOne && (kind == kMainDish || ExceedsShare(kind, kTrimShareTolerance)))
        ChangeDishCount(kind, -1);
    }
  }
  Log::Error("breaking the loop since its already itrated 30 times");
}

/// Puts first whatever a tutorial is going to point at.
void DataAutoGeneration::PreCaluculateOrders() {
  // Has to happen before GenerateDataString counts dishesCount down. Tutorial items are not in
  // these counts and add no cooking time.
  for (const DishKind kind : myDishes)
    dishPrepTime[kind] = static_cast<float>(dishesCount[kind]) * dishCookingTime[kind];

  if (selectedLevel == 0 && !Prefs::Flag(Key(SharedPreferences::isResTutorialCompleted, resNumber))) {
    SetOrderString(Menu().orderTypes[kMainDish]);
    if (resNumber == GameData::FirstRestaurantIndex) SetOrderString(Menu().orderTypes[kDrink]);
  }
  const auto newItem = NewItemAt(resNumber, selectedLevel);
  if (newItem && !Prefs::Flag(newItem->servedFlag)) SetOrderString(newItem->code);
}

void DataAutoGeneration::SetOrderString(std::string_view item) {
  stringCounter = !orderlist.empty() && orderlist.back() == item ? stringCounter + 1 : 1;
  orderlist.emplace_back(item);
}

/// A level with a tutorial item ends up with one item more than it has dishes.
void DataAutoGeneration::GenerateDataString() {
  // With 5 dishes and no tutorial item, the list stops at 5 because every kind runs out and is
  // erased. With two tutorial items it stops at 6, leaving one dish undealt.
  while (std::ssize(orderlist) <= totaldishes && !myDishes.empty()) {
    const DishKind kind = PickFrom(myDishes);
    if (dishesCount[kind] == 0) {
      std::erase(myDishes, kind);
      continue;
    }
    const auto item =
        fmt::format("{}{}", Menu().orderTypes[kind], Menu().orderToppingTypes[DrawToppingType(kind)]);
    // The draw is repeated without using up a dish. With one kind left the limit is waived, as
    // there may be nothing else to draw.
    if (stringCounter >= kLongestRun && item == orderlist.back() && myDishes.size() > 1) {
      Log::Error("not adding the random order because its repeated to many times.");
      continue;
    }
    --dishesCount[kind];
    SetOrderString(item);
  }
  Log::Error("New Order is {}", fmt::to_string(fmt::join(orderlist, ",")));
}

// Starters and main dishes get a topping on a coin toss, if the one drawn is unlocked. With two
// main toppings, both unlocked, and even draws, a main dish is plain in 4 cases of 8, has one
// topping in 3 and both in 1.
int DataAutoGeneration::DrawToppingType(DishKind kind) const {
  const bool wantsTopping = CoinToss();
  if (kind == kStarter && wantsTopping && toppingsUnlocked[kStarterTopping]) return Menu().starterToppingType;
  if (kind != kMainDish || !wantsTopping) return kPlain;

  const int first = Random::Range(0, Menu().mainToppingCount);
  if (!toppingsUnlocked[first]) return kPlain;
  Log::Info("should give the topping here");
  const bool wantsAnother = CoinToss();
  const int second = Random::Range(0, Menu().mainToppingCount);
  return wantsAnother && second != first && toppingsUnlocked[second] ? kBothToppings : first + 1;
}

// On hard a customer wants 2 or 3 items, otherwise 1 or 2, and the last takes whatever is left: 4
// items may split into 3 and 1. The span looks into orderlist, which must not change during the
// loop.
void DataAutoGeneration::GroupIntoCustomers() {
  for (std::span<const std::string> rest = orderlist; !rest.empty();) {
    const std::size_t wanted = RulesOf(selectedMode).smallestOrder + Random::Range(0, 2);
    const auto items = rest.first(std::min(wanted, rest.size()));
    CustomerOrder.push_back(fmt::to_string(fmt::join(items, ",")));
    Log::Info("this is the order for this customer: {}", CustomerOrder.back());
    rest = rest.subspan(items.size());
  }
  likesCount = customersCount = static_cast<int>(CustomerOrder.size());
}

void DataAutoGeneration::CalculateAmounts() {
  GroupIntoCustomers();
  GameData::customersOrder = CustomerOrder;
  GameData::customerCount = customersCount;

  // The first restaurant's two dishes come out of the same fryers.
  if (resNumber == GameData::FirstRestaurantIndex && dishesUnlocked[kStarter]) --availableDishesCount;
  // Work is shared evenly among the things made side by side. With 2 of them, 60 seconds of
  // cooking take 30, and 10 customers 3 seconds apart add 15, giving 45 before the extension.
  const auto sideBySide = static_cast<float>(availableDishesCount);
  totalTimeForCooking = std::accumulate(dishPrepTime.begin(), dishPrepTime.end(), 0.0f) / sideBySide;
  customerDelay = GetDelayInCustomers();
  servingDelayAmount = customerDelay * static_cast<float>(customersCount) / sideBySide;
  timewithdelay = totalTimeForCooking + servingDelayAmount;
  const float seconds = std::ceil(timewithdelay + static_cast<float>(GameData::timeExtend));
  // Clamped while still a float, because converting one that does not fit an int is undefined. A
  // NaN becomes 1, since fmax prefers the number.
  GameData::time = static_cast<int>(std::fmin(std::fmax(seconds, 1.0f), kLongestLevelSeconds));
  Log::Error("Extended time: {}", GameData::timeExtend.value());

  GameData::outOfCustomersOrder.clear();
  for (int extra = 0; extra < kExtraCustomers; ++extra) {
    GameData::outOfCustomersOrder.push_back(PickFrom(CustomerOrder));
    Log::Error("customer order: {}", GameData::outOfCustomersOrder.back());
  }
}

// Easy gives a step of 25 / 3 = 8 and so 75, 83 and 91 percent; of 200 coins that is 150, 166 and
// 182. Divisions round down.
void DataAutoGeneration::SetTargetAmount(SelectionMode mode) {
  const int percent = RulesOf(mode).oneStarPercent;
  const int step = (100 - percent) / 3;
  const auto countStarsIn = [&](int obtainable) {
    oneStarAmount = percent * obtainable / 100;
    twoStarAmount = (percent + step) * obtainable / 100;
    threeStarAmount = (percent + 2 * step) * obtainable / 100;
    return oneStarAmount;
  };

  // Each call overwrites all three star amounts, so coins go first as the default and the last
  // likes or dishes target decides what the stars count.
  GameData::coins = countStarsIn(collectableCoins);
  for (const std::string& target : GameData::TargetType) {
    if (target == "likes") GameData::likes = countStarsIn(likesCount);
    if (target == "dishes") GameData::dishes = countStarsIn(totaldishes);
  }
}

void DataAutoGeneration::SetAmountsAndValues() {
  GameData::StarsScore = std::array{oneStarAmount, twoStarAmount, threeStarAmount};
  if (Prefs::Flag(SharedPreferences::DirectedGamePlay)) {
    TargetHandler::SetTarget2();
    if (SelectLevelPopup::instance) SelectLevelPopup::instance->SetTarget();
  } else {
    TargetHandler::coins = oneStarAmount;
  }
  Log::Error("the main target is : {} secondary Target : {}", GameData::MainTarget.value(),
             GameData::SecondaryTarget.value());
  Log::Error("one start at : {} two star at: {} three star at: {}", oneStarAmount, twoStarAmount,
             threeStarAmount);
  // Comes last so that an override finds every figure finished.
  SetDisplayedUi();
}

}  // namespace zest
