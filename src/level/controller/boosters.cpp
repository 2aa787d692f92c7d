// What candies, the cupcake and the timer stop do to a running level.
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "level/boosters/booster.h"
#include "level/customer/candy_rain.h"
#include "level/customer/customer_controller.h"
#include "level/display/radial_timer.h"
#include "level/level_controller.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

constexpr float kRefillSeconds = 1;
constexpr float kCandyAfterglowSeconds = 2;

void RainCandies(CustomerController& customer, bool on) {
  customer.object().Get<FallingCandyMain>()->SetEnabled(on);
}

}  // namespace

// Takes the amount only if all of it is there. With 3 in stock and a price of 5 nothing is taken,
// the popup opens with storeTab set for its store, and the caller must stop on false.
bool MainGameController::Spend(std::string_view key, int amount, int storeTab) {
  if (Prefs::GetInt(key) >= amount) {
    Prefs::Add(key, -amount);
    return true;
  }
  if (const Ref<Object> popup = ShowPopup(enoughgemsPopup)) popup->Get<BuyCoinsPop>()->SetThisPopup(storeTab);
  return false;
}

void MainGameController::FillCustomerPatience() {
  if (!Spend(kCandies.stockKey, 1, StoreManager::kBoostersTab)) return;
  for (const auto customer : CustomerController::Present()) {
    RainCandies(*customer, true);
    // Set inside the loop, so with no customer present the candy is spent but the flag stays down.
    Prefs::SetFlag(SharedPreferences::isPatienceFilled, true);
  }
  Start(DiableCandies());
}

// Ends in two steps: after one second the refill stops and the button is freed, and the candies go
// on falling for two more, three seconds in all.
Routine MainGameController::DiableCandies() {
  co_await Seconds(kRefillSeconds);
  Prefs::SetFlag(kCandies.selectedKey, false);
  Prefs::SetFlag(SharedPreferences::isPatienceFilled, false);
  co_await Seconds(kCandyAfterglowSeconds);
  DisableCustomersCandies();
}

void MainGameController::FreezeCustomerPatience() {
  if (!Spend(kCupcake.stockKey, 1, StoreManager::kBoostersTab)) return;
  for (const auto customer : CustomerController::Present()) {
    RainCandies(*customer, true);
    // Each customer is paused separately, so someone who arrives after this keeps losing patience.
    customer->isPatiencePause = true;
  }
  Start(UnFreezeCustomerPatience());
}

Routine MainGameController::UnFreezeCustomerPatience() {
  if (!Prefs::Flag(SharedPreferences::isPatienceFreezed)) {
    co_await Seconds(GameData::NoOfSecondsToFreezeCustomerPatience);
  }
  Prefs::SetFlag(kCupcake.selectedKey, false);
  // Present() is asked again because customers may have come or gone during the wait.
  for (const auto customer : CustomerController::Present()) customer->isPatiencePause = false;
  DisableCustomersCandies();
}

void MainGameController::DisableCustomersCandies() {
  for (const auto customer : CustomerController::Present()) RainCandies(*customer, false);
  // Switching the rain off does not remove candies that are already in the air, so these are
  // destroyed by tag.
  for (const auto candy : FindAllByTag(FallingCandy::kTag)) candy->Destroy();
}

void MainGameController::FreezeTime() {
  constexpr int kPrice = GameData::NoOfGemsRequiredToStopTimer;
  // The finished game is tested first, so that no gems are taken and no popup opens once the level
  // is over.
  if (gameIsFinished || !Spend(SharedPreferences::diamondsCount, kPrice, StoreManager::kGemsTab)) return;
  // gameTimer is the moment, in seconds since the scene loaded, at which the level ends. Moving it
  // back by the length of the stop gives the player that time.
  gameTimer += GameData::NoOfSecondsToStopGameTimer;
  Prefs::SetFlag(SharedPreferences::isTimerStopped, true);
  TimerClock::Instance()->SetEnabled(true);
  Start(UnFreezeTimer());
}

Routine MainGameController::UnFreezeTimer() {
  co_await Seconds(GameData::NoOfSecondsToStopGameTimer);
  Prefs::SetFlag(SharedPreferences::isTimerStopped, false);
  TimerClock::Instance()->SetEnabled(false);
}

}  // namespace zest
