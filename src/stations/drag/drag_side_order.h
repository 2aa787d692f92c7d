// A machine that cooks a side order at a touch, and the side order, which is dragged to its customer.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/draw/picture.h"
#include "engine/scene/templates.h"

namespace zest {

class CustomerController;

/// Its object has a Sprite, and an Animator that runs while it works.
class SideOrderHandler : public Component {
 public:
  static constexpr float cookingTime = 8;
  static constexpr Vec3 kPortionScale{0.1f, 0.01f, 0.125f};

  Template sideOrder;                            ///< With a MeshRenderer and a SideOrderCookHandler.
  std::vector<Ref<Object>> sideOrderPlacements;  ///< Each with a SideOrderPlacementHandler.
  bool didUserPlaceSideOrder = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  /// False, with nothing changed, if no spot is free.
  bool PlaceSideOrder();
  void SetWorking(bool working);

  float currentTimer = 0;
  Picture originalSprite;
};

/// Unseen on its spot until it has cooked.
class SideOrderCookHandler : public Component {
 public:
  /// Its entry among the side orders' production limits.
  static constexpr int sideOrderID = 0;

  bool isSideOrderCooked = false;
  bool isSideOrderDragged = false;

 private:
  void OnStart() override { initialPosition = object().Position(); }
  void OnFrame() override;
  void FollowHand();
  void Deliver();
  void LeaveKitchen();

  float currentTimer = 0;
  Vec3 initialPosition{0};
  Ref<CustomerController> servedCustomer;  ///< While their answer is awaited.
};

}  // namespace zest
