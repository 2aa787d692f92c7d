/*
 * Serves side orders, whether they lie on a fixed spot or were created as portions. A tap on a
 * ready one chooses a customer and offers it; OnFrame then waits for the customer's
 * wasSideOrderCorrect before it starts the flight, and Vacate finally frees the spot for the
 * machine. SideOrderSpot is kept and repainted, while SidePortion cooks by its own clock and is
 * destroyed after serving. Where the rules ask for a glaze, the topping handler has to supply it
 * before a portion is ready.
 */
#include "stations/drinks_sides/side_order.h"

#include <array>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/motion/tween.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"
#include "progression/levels/new_level_popup.h"
#include "stations/common/serving.h"
#include "stations/drinks_sides/side_machine.h"

namespace zest {

/// What sets one restaurant's side order apart.
struct SideOrderRules {
  std::string_view emptySide;  ///< The material of an empty fixed spot.
  float flightSeconds = 0.3f;
  std::string_view counter;  ///< The statistic that every served one raises.
  bool hiddenWhenEmpty = false;
  Bounce cookedBounce{};
  bool needsGlaze = false;
};

namespace {

/// From take-off until the spot is free again, however long the flight.
constexpr float kHandOverSeconds = 0.3f;
constexpr Bounce kGlazeBounce{0.2f, 1};

constexpr std::array<SideOrderRules, 9> kRules = {{
    {.emptySide = "FER"},
    {.emptySide = "PEP"},
    {.emptySide = "SOE", .counter = SharedPreferences::AC_FishSide},
    {.flightSeconds = 0.45f},
    {.emptySide = "REP"},
    {.hiddenWhenEmpty = true},
    {.emptySide = "SEB", .flightSeconds = 0.45f, .hiddenWhenEmpty = true},
    {.cookedBounce = {1}},
    {.cookedBounce = {0.3f, 1}, .needsGlaze = true},
}};

}  // namespace

bool HidesEmptySideSpots(int restaurant) { return kRules.at(restaurant).hiddenWhenEmpty; }

bool SideNeedsGlaze(int restaurant) { return kRules.at(restaurant).needsGlaze; }

SideOrder::SideOrder(int restaurant) : Station(restaurant), rules(kRules.at(restaurant)) {}

void SideOrder::OnPress() {
  // servedCustomer is set from the tap to the end of the hand-over, so a second tap in that time
  // does not serve the portion again.
  if (IsReady() && !servedCustomer) checkCorrectOrderPlacement();
}

void SideOrder::checkCorrectOrderPlacement() {
  PlaySfx(Sound::IngCookedTap);
  const Customers customers = CustomerController::Present();
  servedCustomer = ChooseCustomer(customers, "S");
  if (!servedCustomer) {
    Log::Info(customers.empty() ? "No customer" : "Side Order not delivered to customer");
    return ResetPosition();
  }
  Log::Info("Side Order delivered to customer");
  checkServeStatus = true;
  servedCustomer->ReceiveSideOrder();
}

void SideOrder::OnFrame() {
  if (!checkServeStatus || !servedCustomer || !servedCustomer->wasSideOrderCorrect) return;
  // Lowered before the start, so the flight begins just once although the customer's flag stays up
  // until the hand-over.
  checkServeStatus = false;
  Start(MoveSideOrderToCustomer());
}

Routine SideOrder::MoveSideOrderToCustomer() {
  MoveTo(object(), servedCustomer->ServingPoint(), rules.flightSeconds);
  if (!rules.counter.empty()) Prefs::Add(rules.counter);
  // With a flight of 0.45 seconds, the spot is freed 0.15 seconds before the flight would end.
  co_await Seconds(kHandOverSeconds);
  MainGameController::sideOrderInfo.at(sideOrderID).GiveBack();
  // Cleared so that this customer's next side order waits for an answer of its own.
  if (servedCustomer) servedCustomer->wasSideOrderCorrect = false;
  servedCustomer = nullptr;
  Vacate();
}

void SideOrder::ResetPosition() { MoveTo(object(), initialPosition, 0); }

void SideOrderSpot::OnCreate() {
  emptySide = Material(rules.emptySide);
  sprite().SetEnabled(!rules.hiddenWhenEmpty);
}

void SideOrderSpot::MakeServeable(Picture readySide) {
  isPreparing = false;
  isSideServeable = true;
  sprite().picture = readySide;
  sprite().SetEnabled(true);
}

// Sets isSideEmpty, which FixedSpotMachine::IsFree reads, so the machine can fill the spot again.
void SideOrderSpot::Vacate() {
  isSideServeable = false;
  isSideEmpty = true;
  sprite().picture = emptySide;
  sprite().SetEnabled(!rules.hiddenWhenEmpty);
  ResetPosition();
}

void SidePortion::OnFrame() {
  currentTimer += Time::Delta();
  // The shared time is read every frame, so fast cooking also hurries a portion that has already
  // begun.
  if (!isSideOrderCooked && currentTimer >= SideMachine::cookingTime) {
    isSideOrderCooked = true;
    sprite().SetEnabled(true);
    rules.cookedBounce.Play(object());
  }
  // The base class waits for the customer's answer, which this override would otherwise drop.
  SideOrder::OnFrame();
}

bool SidePortion::IsReady() const {
  return isSideOrderCooked && (isSideOrderReadyToServe || !rules.needsGlaze);
}

void SidePortion::Vacate() {
  // The spot is found through the portion's parents, so it is freed before the portion is
  // destroyed.
  object().GetAbove<SideOrderPlacementHandler>()->isSideOrderSpotEmpty = true;
  object().Destroy();
}

void SideOrderToppingHandler_8::OnStart() {
  if (NewLevelPopup::resLevel >= GameData::sideOdrUnlkLvl) ShowUnlocked(object());
  // Tested after ShowUnlocked; a sprite that is still partly transparent takes no taps.
  canTap = object().Get<Sprite>()->color.a >= 1;
}

void SideOrderToppingHandler_8::OnPress() {
  if (canTap) PlaceToppingOnSide();
}

// One tap glazes one portion, the first in the order of placements that is cooked and not yet
// glazed. If there is none, the tap does nothing.
void SideOrderToppingHandler_8::PlaceToppingOnSide() {
  for (const Ref<Object> spot : placements) {
    SidePortion* portion = spot->GetBelow<SidePortion>();
    if (!portion || !portion->isSideOrderCooked || portion->isSideOrderReadyToServe) continue;
    portion->isSideOrderReadyToServe = true;
    portion->object().Get<Sprite>()->picture = SideWithTopping;
    return kGlazeBounce.Play(portion->object());
  }
}

}  // namespace zest
