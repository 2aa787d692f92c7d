/*
 * Cooks side orders with two components. The machine puts a hidden portion on a free spot and
 * animates for the cooking time; the portion runs its own timer, appears when cooked and is then
 * dragged to a customer. They share the spot's empty flag and the production limit: PlaceSideOrder
 * takes both, and LeaveKitchen gives both back once the order is accepted.
 */
#include "stations/drag/drag_side_order.h"

#include <algorithm>

#include "engine/draw/mesh.h"
#include "engine/io/input.h"
#include "level/level_controller.h"
#include "stations/drag/dragging.h"
#include "stations/drinks_sides/side_order.h"

namespace zest {
namespace {

MainGameController::SideOrderInfo& Limit() {
  return MainGameController::sideOrderInfo.at(SideOrderCookHandler::sideOrderID);
}

bool& IsEmpty(Ref<Object> spot) { return Ref(spot->Get<SideOrderPlacementHandler>())->isSideOrderSpotEmpty; }

void ShowMesh(Object& portion, bool shown) { Ref(portion.Get<MeshRenderer>())->SetEnabled(shown); }

}  // namespace

void SideOrderHandler::OnCreate() {
  // Has to come before SetWorking, which puts this picture back.
  originalSprite = Ref(object().Get<Sprite>())->picture;
  SetWorking(false);
}

void SideOrderHandler::OnFrame() {
  // The order matters: PlaceSideOrder takes a spot and a place in the limit, so it must run last,
  // and the machine starts only if it succeeded. A touch during work can place another portion and
  // restarts the machine's timer.
  if (IsTouched(object(), DragTag::kSideMachine) && Limit().CanCreate && PlaceSideOrder()) SetWorking(true);
  if (!didUserPlaceSideOrder) return;
  currentTimer += Time::Delta();
  if (currentTimer >= cookingTime) SetWorking(false);
}

void SideOrderHandler::SetWorking(bool working) {
  didUserPlaceSideOrder = working;
  currentTimer = 0;
  Animate(object(), working);
  // The animation may have stopped on some other picture.
  if (!working) object().Get<Sprite>()->picture = originalSprite;
}

bool SideOrderHandler::PlaceSideOrder() {
  const auto spot = std::ranges::find_if(sideOrderPlacements, IsEmpty);
  // With no free spot it returns before the limit is counted.
  if (spot == sideOrderPlacements.end()) return false;
  Log::Info("SideOrder placed for cooking");
  // With a maximum of 3, the third portion brings the count to 3 and closes the machine until one
  // is given back.
  if (++Limit().CurrentCount >= Limit().MaxCount) Limit().CanCreate = false;
  IsEmpty(*spot) = false;

  const std::string name = std::to_string(spot - sideOrderPlacements.begin());
  // The portion exists from now on but stays invisible until its own timer shows it.
  ShowMesh(InstantiateFacing(sideOrder, **spot, name, kPortionScale).At(0, 0).Tagged(DragTag::kSideOrder),
           false);
  return true;
}

void SideOrderCookHandler::OnFrame() {
  currentTimer += Time::Delta();
  // Uses the machine's cooking time, so the portion appears about when the machine stops.
  if (!isSideOrderCooked && currentTimer >= SideOrderHandler::cookingTime) {
    isSideOrderCooked = true;
    ShowMesh(object(), true);
  }
  if (isSideOrderCooked) FollowHand();
  // The acceptance may come in a later frame, so it is looked for each time; the exchange clears
  // it for the customer's next order.
  if (servedCustomer && std::exchange(servedCustomer->wasSideOrderCorrect, false)) LeaveKitchen();
}

void SideOrderCookHandler::FollowHand() {
  if (!isSideOrderDragged && IsTouched(object(), DragTag::kSideOrder)) {
    isSideOrderDragged = true;
    Log::Info("sideOrderDragged: True");
  }
  // The drag goes on while the pointer is down, even off the portion, and its release delivers.
  if (isSideOrderDragged) Input::IsPointerDown() ? FollowPointer(object()) : Deliver();
}

void SideOrderCookHandler::Deliver() {
  isSideOrderDragged = false;
  servedCustomer = FindRecipient(&CustomerController::isCloseEnoughToSideOrderDelivery, "Side Order");
  // Without a recipient the portion returns to its place and can be dragged again.
  servedCustomer ? servedCustomer->ReceiveSideOrder() : object().SetPosition(initialPosition);
}

void SideOrderCookHandler::LeaveKitchen() {
  servedCustomer = nullptr;
  Limit().GiveBack();
  // The parent is the spot it was created on; moved under another object, the portion could not
  // free it.
  IsEmpty(object().parent()) = true;
  object().Destroy();
}

}  // namespace zest
