/*
 * Tests whether a touch landed on a given station, keeps an item under the finger, makes copies
 * that face the camera, and picks the customer for a dropped item. The functions keep no state of
 * their own between calls, so stations can use them in whatever order they need.
 */
#include "stations/drag/dragging.h"

#include "engine/io/input.h"

namespace zest {
namespace {

constexpr float kDraggedDepth = -0.5f;
constexpr Vec3 kFacingCamera{90, 180, 0};

}  // namespace

bool IsTouched(const Object& station, std::string_view tag) {
  // A finger that rests without moving does not count, so holding still on a station triggers it
  // only in the frame of the touch.
  const bool touches = Input::PointerWentDown() || (Input::IsPointerDown() && Input::PointerMoved());
  // A ray goes through widgets, and so would reach the kitchen behind a popup that has stopped the game.
  if (!touches || Time::Scale() == 0) return false;
  const Object* hit = Input::RayHit(Input::PointerPosition());
  return hit && hit->tag() == tag && hit->name() == station.name();
}

void FollowPointer(Object& item) { item.SetPosition({Vec2(Input::PointerPosition()), kDraggedDepth}); }

Object& InstantiateFacing(const Template& original, Object& parent, std::string name, Vec3 scale) {
  Object& copy = Instantiate(original, parent);
  copy.SetName(std::move(name));
  copy.localAngles = kFacingCamera;
  copy.localScale = scale;
  return copy;
}

Ref<CustomerController> FindRecipient(bool CustomerController::*isCloseEnough, std::string_view item) {
  const auto customers = CustomerController::Present();
  if (customers.empty()) {
    Log::Info("No customer");
    return nullptr;
  }
  Ref<CustomerController> recipient;
  for (const Ref<CustomerController> customer : customers) {
    if ((*customer).*isCloseEnough) recipient = customer;
  }
  Log::Info("{} {}delivered to customer", item, recipient ? "" : "not ");
  return recipient;
}

}  // namespace zest
