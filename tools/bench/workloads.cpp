/*
 * Brings a driven game into the states that are worth measuring and keeps it busy there.
 * LaunchAsVeteran comes first, because it writes the saved progress before it launches.
 * OpenRushHour or OpenMap then sets the scene, and a RushHourCook or ScrollMap is called again and
 * again as the turn of a measurement. Where the game is not in the expected state, an exception
 * ends the run, so that no figure is taken from the wrong thing.
 */
#include "bench/workloads.h"

#include "data/data_auto_generation.h"
#include "data/restaurants.h"
#include "data/scene_names.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "driver/level_opening.h"
#include "driver/saved_progress.h"
#include "driver/screen_reading.h"
#include "engine/widgets/scroll_view.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"

namespace zest {
namespace {

constexpr int kHighestUpgrade = 3;
// Chosen so that the level outlasts its use. The longest is SimulationSpeed, with 15 s of warm-up
// and 7 rounds of 60 s: about 435 of the 900 s. The coins serve as target and as star scores, so
// that reaching them does not end the level early.
constexpr int kRushCustomers = 400, kRushSeconds = 900, kUnreachableCoins = 99999;
constexpr float kWarmUpSeconds = 15, kMapSettlingSeconds = 3;

template <class Table>
void UpgradeAll(const Table& keys) {
  for (const auto& ofRestaurant : keys) {
    for (const std::string_view key : ofRestaurant) Prefs::SetInt(key, kHighestUpgrade);
  }
}

/// Goes round all that the generated level's customers want, three items to a customer.
std::vector<std::string> RushOrders() {
  std::vector<std::string> wanted;
  for (const std::string& order : GameData::customersOrder) {
    std::ranges::move(Split(order, ','), std::back_inserter(wanted));
  }
  std::size_t next = 0;
  // Starts again from the front when the list is used up, so 400 customers can draw their 1200
  // items from a short one: with five items, the second customer gets the fourth, the fifth and
  // the first. The list must not be empty, as the remainder is taken by its size.
  const auto item = [&] { return wanted[next++ % wanted.size()]; };
  std::vector<std::string> orders(kRushCustomers);
  for (std::string& order : orders)
    order = fmt::format("{}", fmt::join(std::array{item(), item(), item()}, ","));
  return orders;
}

}  // namespace

void LaunchAsVeteran(Driver& driver) {
  SaveProgress(kLevelCount - 1);
  SkipTutorials();
  UpgradeAll(SharedPreferences::mainIngredientsMaxCounts);
  UpgradeAll(SharedPreferences::NewSideOrderMaxCounts);
  UpgradeAll(SharedPreferences::drinksMaxCounts);
  driver.Launch();
}

void AwaitScene(Driver& driver, const std::string& scene) {
  if (!driver.WaitUntil([&] { return Scenes::CurrentName() == scene; })) {
    throw std::runtime_error(scene + " never came");
  }
}

void OpenRushHour(Driver& driver, int restaurant) {
  OpenLevel(driver, restaurant, LevelCountOf(restaurant) - 1, [&] {
    // RushOrders reads the generated orders from the same field, which is replaced only once it
    // has returned. It makes kRushCustomers orders, and customerCount has to match that.
    GameData::customersOrder = RushOrders();
    GameData::customerCount = kRushCustomers;
    GameData::time = kRushSeconds;
    GameData::MainTarget = "coins";
    GameData::TargetType = {"coins"};
    GameData::coins = kUnreachableCoins;
    std::ranges::fill(GameData::StarsScore.value(), kUnreachableCoins);
    DataAutoGeneration::instance->customerDelay = 0;
  });
  // Used for the warm-up alone. The caller makes a cook of its own, so the first seconds, when the
  // seats are still filling, do not lower its MeanCustomers.
  RushHourCook cook(driver);
  while (Time::SinceSceneLoad() < kWarmUpSeconds) cook();
}

RushHourCook::RushHourCook(Driver& driver) : player(driver) {}

void RushHourCook::operator()() {
  player.TakeTurn();
  ++turns;
  customersSeen += CustomerController::Present().size();
  // Checked after each turn, the warm-up's included, so a rush that ends in the middle of a
  // measurement stops it.
  if (MainGameController::Instance->gameIsFinished) throw std::runtime_error("the rush hour ended early");
}

void OpenMap(Driver& driver) {
  Scenes::Load(kMapScene);
  driver.Wait(kMapSettlingSeconds);
  if (!FindTarget("World")) throw std::runtime_error("something covers the map");
}

void ScrollMap(Driver& driver) {
  constexpr Vec2 kHere{350, 250}, kThere{1000, 520};
  constexpr float kCoastingSeconds = 0.1f;
  const ScrollView& island = *FindShown("World")->Get<ScrollView>();
  const auto fling = [&](Vec2 from, Vec2 to) {
    driver.Drag(from, to);
    driver.Wait(kCoastingSeconds);
    return island.ScrollPosition();
  };
  // The two drags are opposite, so the positions must differ if the map moves at all. That holds
  // at an edge too: where one drag can't move it, the other can.
  const Vec2 first = fling(kHere, kThere), second = fling(kThere, kHere);
  if (first == second) throw std::runtime_error("the map does not scroll");
}

}  // namespace zest
