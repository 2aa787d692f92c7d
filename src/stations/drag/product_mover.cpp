/*
 * An item follows the finger while it is held, and the first frame without a finger down settles
 * it by its distance from the server's plate. Joining the stack updates the queue's count and its
 * list of contents together, and isFinished keeps a settled item from being handled again.
 */
#include "stations/drag/product_mover.h"

#include <glm/geometric.hpp>

#include "engine/io/input.h"
#include "level/level_controller.h"
#include "stations/drag/drag_bins.h"
#include "stations/drag/dragging.h"

namespace zest {
namespace {

constexpr Color kPlateTint{0.5f, 0.5f, 0.5f, 1};
/// Where the stack begins on the plate, and what each item adds.
constexpr Vec3 kStackBase{0, 0, -0.1f}, kStackStep{0, 0.15f, -0.2f};

}  // namespace

void ProductMover::OnCreate() { serverPlate = FindByTag(DragTag::kServerPlate); }

void ProductMover::OnFrame() {
  if (!canGetDragged || isFinished) return;
  if (!Input::IsPointerDown()) {
    Drop();
    return;
  }
  FollowPointer(object());
  if (IngredientsController::itemIsInHand) TintPlate(IsOverPlate());
}

bool ProductMover::IsOverPlate() const {
  return serverPlate && glm::distance(object().Position(), serverPlate->Position()) < minDeliveryDistance;
}

void ProductMover::TintPlate(bool dark) const {
  if (serverPlate) Ref(serverPlate->Get<Sprite>())->color = dark ? kPlateTint : kWhite;
}

void ProductMover::Drop() {
  // IsOverPlate is false when no plate was found, so JoinStack can use serverPlate without a test.
  IsOverPlate() ? JoinStack() : object().Destroy();
  isFinished = true;
}

void ProductMover::JoinStack() {
  // The count before this item sets its place: with two already there, the third is offset from
  // the plate by 0.3 in y and -0.5 in z.
  const int below = MainGameController::deliveryQueueItems.value()++;
  Vec3 place = serverPlate->Position() + kStackBase + kStackStep * static_cast<float>(below);
  place.x = object().Position().x;
  object().SetParent(*serverPlate);
  object().SetPosition(place);

  std::vector<int>& stack = MainGameController::deliveryQueueItemsContent;
  stack.push_back(factoryID);
  Log::Info("Delivery Queue Items: {}", fmt::to_string(fmt::join(stack, ",")));
  TintPlate(false);
  SetEnabled(false);
}

}  // namespace zest
