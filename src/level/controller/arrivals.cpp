// Sending customers to free seats, at the level's pace.
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"
#include "level/new_item_wait.h"
#include "level/tutorial/level_tutorial.h"

namespace zest {
namespace {

constexpr std::string_view kTutorialHasItsCustomer = "CheckForTutorial";
constexpr std::string_view kTutorialCustomerCount = "TutorialCustomerCount";

/// Whoever walks further passes behind those who already sit.
constexpr std::array<float, kSeatCount> kWalkingDepth{0.25f, 0.25f, 0.30f, 0.35f};
constexpr int kFirstLevelWithMoreCustomers = 5;
constexpr float kNewItemPollSeconds = 0.5f;
constexpr float kAfterNewItemSeconds = 1;
constexpr float kAllServedPollSeconds = 2;

// The list must not be empty, as there would be no element to return.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

int MainGameController::GetTotalCustomersForCurrentLevel() {
  return static_cast<int>(GameData::customersOrder.size());
}

// The first customer gets ID 0, hence the start at -1. With a count of 5 the IDs run from 0 to 4,
// and HasCustomerToSeat turns false once 4 is seated.
void MainGameController::ExpectCustomers(int count) {
  Prefs::SetInt(SharedPreferences::NoOfRemainingCustomers, count);
  availableSeatForCustomers.fill(true);
  totalCustomers = count;
  currentCustomerID = -1;
}

void MainGameController::PrepareFirstDayCount() {
  if (selectdRes != GameData::FirstRestaurantIndex || Prefs::Flag(LevelTutorial::CompletedKey(selectdRes)))
    return;
  Prefs::SetFlag(kTutorialHasItsCustomer, false);
  Prefs::SetInt(kTutorialCustomerCount, Prefs::GetInt(SharedPreferences::FirstLevelCounter) > 1 ? 1 : 0);
}

// The stop flags are written on every frame, so whatever anyone else writes to them lasts one frame.
void MainGameController::UpDateCustomers() {
  // CreateCustomer lowers canCreateNewCustomer and ReactiveCustomerCreation raises it again after
  // the pause, so at most one customer comes in per pause.
  const bool mayArrive = canCreateNewCustomer && !gameIsFinished;
  if (LevelTutorial::isTutorialActive) {
    if (mayArrive) UpdateCustomersUnderTutorial();
    StopTimeAndPatience(true);
    return;
  }
  if (mayArrive) {
    const bool isOfferOpen = outOfCustomersPopup && outOfCustomersPopup->IsActive();
    if (HasCustomerToSeat()) {
      SeatNextCustomer();
    } else if (!isOfferOpen && !isTargetAchieved()) {
      ShowOutOfCustomersPop();
    }
  }
  StopTimeAndPatience(NewItemWait::IsAwaited(selectdRes, currentResLevel));
}

void MainGameController::UpdateCustomersUnderTutorial() {
  if (!Prefs::Flag(kTutorialHasItsCustomer)) {
    // The order of the conditions matters: the count goes up only after a customer has really been
    // seated, not on frames where the seat still has coins or nobody could be drawn.
    if (HasCustomerToSeat() && SeatNextCustomer() && Prefs::Add(kTutorialCustomerCount) == 1) {
      Prefs::SetFlag(kTutorialHasItsCustomer, true);
    }
  } else if (!ToppingsTutorialCompleted) {
    // Once the flag is up, one more customer is let in. A failed attempt leaves this false, and
    // the next frame on which someone may arrive tries again.
    ToppingsTutorialCompleted = HasCustomerToSeat() && SeatNextCustomer();
  }
}

// Rebuilds freeSeatIndex from scratch, and SeatNextCustomer draws from that list. So call
// HasCustomerToSeat, which comes through here, right before seating anyone.
bool MainGameController::MonitorAvailableSeats() {
  freeSeatIndex.clear();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (availableSeatForCustomers[seat]) freeSeatIndex.push_back(seat);
  }
  return !freeSeatIndex.empty();
}

bool MainGameController::HasCustomerToSeat() {
  return MonitorAvailableSeats() && currentCustomerID < totalCustomers - 1;
}

bool MainGameController::SeatNextCustomer() { return CreateCustomer(AnyOf(freeSeatIndex)); }

bool MainGameController::CreateCustomer(int seatIndex) {
  const std::string_view seatIsClear = SharedPreferences::isCoinsCollected.at(seatIndex);
  // Both early returns come before anything is changed. The seat stays free and
  // canCreateNewCustomer stays true, so a later frame simply tries again, perhaps with another
  // seat.
  if (!Prefs::Flag(seatIsClear)) return false;
  newCustomer = DrawCustomer();
  if (!newCustomer) return false;

  Prefs::SetFlag(seatIsClear, false);
  availableSeatForCustomers[seatIndex] = false;
  // Closes the door behind this customer. Only the routine started next opens it again, so without
  // that routine nobody else would arrive.
  canCreateNewCustomer = false;
  Start(ReactiveCustomerCreation());

  auto& customer = *newCustomer->Get<CustomerController>();
  customer.mySeat = seatIndex;
  customer.destination = seatPositions[seatIndex];
  customer.customerID = ++currentCustomerID;
  newCustomer->At(CustomerController::kEntranceX, CustomerController::kWalkingY, kWalkingDepth[seatIndex]);
  newCustomer->SetActive(true);
  customer.StarMovingCustomerTashreef();
  customer.SetCustomerOrder();
  return true;
}

// Never someone who is in the restaurant, and none of the last five while there is anyone else.
Ref<Object> MainGameController::DrawCustomer() {
  // A string of five characters, oldest first. The default holds no digit and so excludes nobody.
  // If 7 is drawn after "31420", the new string is "14207".
  const std::string recent = Prefs::GetString(SharedPreferences::LastCustomers, "aaaaa");
  std::vector<int> outside, fresh;
  for (int index = 0; index < std::ssize(customers); ++index) {
    if (customers[index]->IsSwitchedOn()) continue;
    outside.push_back(index);
    if (index > 9 || recent.find(std::to_string(index)) == std::string::npos) fresh.push_back(index);
  }
  if (outside.empty()) return {};
  // When everyone outside was here lately, a repeat is better than an empty seat.
  const int drawn = AnyOf(fresh.empty() ? outside : fresh);
  Prefs::SetString(SharedPreferences::LastCustomers, (recent + std::to_string(drawn)).substr(1));
  return customers[drawn];
}

Routine MainGameController::ReactiveCustomerCreation() {
  const auto isHeldUpByNewItem = [this] {
    // The ID is at most 0 only until the second customer is seated, so a new item can hold up just
    // the wait after the first.
    return currentCustomerID <= 0 && NewItemWait::FlagOf(selectdRes, currentResLevel);
  };
  while (isHeldUpByNewItem() && NewItemWait::IsAwaited(selectdRes, currentResLevel)) {
    co_await Seconds(kNewItemPollSeconds);
  }
  // If the level has a new item, a fixed second replaces the usual delay, as the player has
  // already waited for the item.
  const float pause = isHeldUpByNewItem() ? kAfterNewItemSeconds : delay;
  co_await Seconds(pause);
  canCreateNewCustomer = true;
}

Routine MainGameController::CheckIfAllCustomersServed() {
  // An empty restaurant is not enough, since it may also be empty between two arrivals; the last
  // ID must have been given out too. The check is repeated every two seconds, so AllCustomersLeft
  // can lag behind by that much.
  while (FindByTag(CustomerController::kTag) || currentCustomerID < totalCustomers - 1) {
    co_await Seconds(kAllServedPollSeconds);
  }
  Log::Info("All Customers Served");
  AllCustomersLeft = true;
}

void MainGameController::ShowOutOfCustomersPop() {
  if (currentLevelNum >= kFirstLevelWithMoreCustomers) {
    // The purchase is used up here, so that it brings its extra customers only once.
    // ExpectCustomers starts the IDs afresh for them.
    if (Prefs::Flag(SharedPreferences::OutOfCustomersPurchased)) {
      Prefs::SetFlag(SharedPreferences::OutOfCustomersPurchased, false);
      ExpectCustomers(static_cast<int>(GameData::outOfCustomersOrder.size()));
    }
    if (canShowOutOfCustomerPop) {
      // The offer waits until the last customer has gone. Until then this returns early and is
      // asked again on later frames.
      if (!AllCustomersLeft) return;
      Log::Info("showning out of custoemr popup");
      SetActive(outOfCustomersPopup, true);
      return;
    }
  }
  // Reached in early levels, or when the offer may not be shown. The game goes on while Prefs
  // still counts remaining customers.
  if (Prefs::GetInt(SharedPreferences::NoOfRemainingCustomers) <= 0) gameIsFinished = true;
}

}  // namespace zest
