// A side order that, tapped when it is ready, flies to whoever has waited longest for one.
#pragma once

#include <vector>

#include "stations/common/station.h"

namespace zest {

class CustomerController;
struct SideOrderRules;

class SideOrder : public Station {
 public:
  explicit SideOrder(int restaurant);

  /// Its entry among the side orders' production limits.
  static constexpr int sideOrderID = 0;

 protected:
  virtual bool IsReady() const = 0;
  /// Frees its spot, once it has been served.
  virtual void Vacate() = 0;
  void ResetPosition();
  void OnStart() override { initialPosition = object().Position(); }
  void OnFrame() override;

  const SideOrderRules& rules;

 private:
  void OnPress() override;
  void checkCorrectOrderPlacement();
  Routine MoveSideOrderToCustomer();

  bool checkServeStatus = false;  ///< Waiting for the served customer's answer.
  Ref<CustomerController> servedCustomer;
  Vec3 initialPosition{0};
};

/// A permanent spot, which the machine fills.
class SideOrderSpot : public SideOrder {
 public:
  using SideOrder::SideOrder;

  bool isSideEmpty = true;
  bool isPreparing = false;
  bool isSideServeable = false;

  void MakeServeable(Picture readySide);

 private:
  void OnCreate() override;
  bool IsReady() const override { return isSideServeable; }
  void Vacate() override;

  Picture emptySide;
};

/// An object that the machine creates, unseen until it has cooked and gone once it is served.
class SidePortion : public SideOrder {
 public:
  using SideOrder::SideOrder;

  bool isSideOrderCooked = false;
  bool isSideOrderReadyToServe = false;  ///< Glazed, where it needs that.

 private:
  void OnFrame() override;
  bool IsReady() const override;
  void Vacate() override;

  float currentTimer = 0;
};

using SideOrderTapHandler_0 = OfRestaurant<SideOrderSpot, 0>;
using SideOrderTapHandler_1 = OfRestaurant<SideOrderSpot, 1>;
using SideOrderTapHandler_2 = OfRestaurant<SideOrderSpot, 2>;
using SideOrderTapHandler_3 = OfRestaurant<SidePortion, 3>;
using SideOrderTapHandler_4 = OfRestaurant<SideOrderSpot, 4>;
using SideOrderTapHandler_5 = OfRestaurant<SideOrderSpot, 5>;
using SideOrderTapHandler_6 = OfRestaurant<SideOrderSpot, 6>;
using SideOrderTapHandler_7 = OfRestaurant<SidePortion, 7>;
using SideOrderTapHandler_8 = OfRestaurant<SidePortion, 8>;

/// The place of one created portion.
class SideOrderPlacementHandler : public Component {
 public:
  bool isSideOrderSpotEmpty = true;
};

using SideOrderPlacementHandler_3 = SideOrderPlacementHandler;
using SideOrderPlacementHandler_7 = SideOrderPlacementHandler;
using SideOrderPlacementHandler_8 = SideOrderPlacementHandler;

/// The pot of glaze: each tap finishes one cooked portion.
class SideOrderToppingHandler_8 : public Component {
 public:
  std::vector<Ref<Object>> placements;
  Picture SideWithTopping;
  bool canTap = false;

  void PlaceToppingOnSide();

 private:
  void OnStart() override;
  void OnPress() override;
};

/// Whether the restaurant's fixed spots are unseen while they are empty.
bool HidesEmptySideSpots(int restaurant);
bool SideNeedsGlaze(int restaurant);

}  // namespace zest
