// The machine that, tapped, starts a side order on every free spot that the kitchen's upgrades allow.
#pragma once

#include <vector>

#include "engine/core/static.h"
#include "engine/scene/templates.h"
#include "stations/common/station.h"
#include "stations/common/timer_bar.h"

namespace zest {

struct SideMachineRules;

/// The first level of the restaurant, from 0, that has a side order.
int SideOrderUnlockLevel(int restaurant);

class SideMachine : public Station {
 public:
  explicit SideMachine(int restaurant);

  /// Seconds for a batch, in the restaurant that is open.
  static inline Static<float> cookingTime{8};

  std::vector<Ref<Object>> sideOrderPlacements;  ///< The spots, in the order in which they are filled.
  TimerBar TimerImage;
  Ref<Object> CookingPartical;  ///< All that shows that the machine is at work.

 protected:
  bool IsUnlocked() const;
  virtual bool IsFree(const Object& spot) const = 0;
  virtual void StartPortion(int spot) = 0;
  virtual void FinishBatch() {}
  virtual void OnBarCompleted() {}
  void OnStart() override;

  const SideMachineRules& rules;

 private:
  void OnPress() override;
  void OnRelease() override;
  void OnFrame() override;
  void TakeTap();
  void PlaceSideOrder();
  void CountDown();
  void RunSideOrderTimer();
  void ResetTimerValues();

  float currentTimer = 0;
  bool didUserPlaceSideOrder = false;  ///< A batch is counting down.
  bool canStartTimer = false;  ///< The bar is filling; a later tap restarts the batch, but not the bar.
  bool fastCookingEnabled = false;
};

/// Its spots are permanent, and the whole batch is ready together.
class FixedSpotMachine : public SideMachine {
 public:
  using SideMachine::SideMachine;

 private:
  void OnStart() override;
  bool IsFree(const Object& spot) const override;
  void StartPortion(int spot) override;
  void FinishBatch() override;
};

/// It creates a portion object on each spot, which counts its own time.
class PortionMachine : public SideMachine {
 public:
  using SideMachine::SideMachine;

  Template sideOrderPrefab;
  /// For a machine with moulds, by spot: the lid and the filled mould. Otherwise empty.
  std::vector<Ref<Object>> Cover;
  std::vector<Ref<Object>> lolly;

 private:
  void OnStart() override;
  bool IsFree(const Object& spot) const override;
  void StartPortion(int spot) override;
  void OnBarCompleted() override;
  void OpenMould(int spot, bool open);
};

using SideOrderHandler_0 = OfRestaurant<FixedSpotMachine, 0>;
using SideOrderHandler_1 = OfRestaurant<FixedSpotMachine, 1>;
using SideOrderHandler_2 = OfRestaurant<FixedSpotMachine, 2>;
using SideOrderHandler_3 = OfRestaurant<PortionMachine, 3>;
using SideOrderHandler_4 = OfRestaurant<FixedSpotMachine, 4>;
using SideOrderHandler_5 = OfRestaurant<FixedSpotMachine, 5>;
using SideOrderHandler_6 = OfRestaurant<FixedSpotMachine, 6>;
using SideOrderHandler_7 = OfRestaurant<PortionMachine, 7>;
using SideOrderHandler_8 = OfRestaurant<PortionMachine, 8>;

}  // namespace zest
