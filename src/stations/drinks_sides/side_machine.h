// The machine that, tapped, starts a side order on every free spot that the kitchen's upgrades allow.
#pragma once

#include <vector>

#include "engine/core/static.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/templates.h"
#include "stations/common/station.h"
#include "stations/common/timer_bar.h"

namespace zest {

struct SideMachineRules;

/// The first level of the restaurant, from 0, that has a side order.
int SideOrderUnlockLevel(int restaurant);

/// What a machine does to its looks at one moment of its work. Changes add up, as in `kShowPart | kRun`.
namespace LookChange {
inline constexpr unsigned kShowPart = 1U << 0;  ///< Its part is its first child.
inline constexpr unsigned kHidePart = 1U << 1;
inline constexpr unsigned kRunPart = 1U << 2;  ///< The part's animator.
inline constexpr unsigned kStillPart = 1U << 3;
inline constexpr unsigned kTintPart = 1U << 4;  ///< Yellow, from the white that it is drawn in.
inline constexpr unsigned kUntintPart = 1U << 5;
inline constexpr unsigned kRun = 1U << 6;  ///< The machine's own animator.
inline constexpr unsigned kStill = 1U << 7;
inline constexpr unsigned kCookingSprite = 1U << 8;
inline constexpr unsigned kRestoreSprite = 1U << 9;  ///< The picture that it had when the level began.
inline constexpr unsigned kLightFire = 1U << 10;
inline constexpr unsigned kPutOutFire = 1U << 11;
inline constexpr unsigned kShowParticles = 1U << 12;
inline constexpr unsigned kHideParticles = 1U << 13;
}  // namespace LookChange

/// When one restaurant's machine changes its looks.
struct MachineLooks {
  unsigned atStart = 0;        ///< At every level.
  unsigned whenUnlocked = 0;   ///< At the start of a level that has the side order.
  unsigned atPlacement = 0;    ///< For each portion started.
  unsigned whileCounting = 0;  ///< Every frame until the batch is ready.
  unsigned atEnd = 0;
  unsigned underFastCooking = 0;  ///< Every frame.

  /// Whether any moment makes that change, so that the kitchen must build what it acts on.
  bool Uses(unsigned change) const {
    return ((atStart | whenUnlocked | atPlacement | whileCounting | atEnd | underFastCooking) & change) != 0;
  }
};

const MachineLooks& SideMachineLooks(int restaurant);

class SideMachine : public Station {
 public:
  explicit SideMachine(int restaurant);

  /// Seconds for a batch, in the restaurant that is open.
  static inline Static<float> cookingTime{8};

  std::vector<Ref<Object>> sideOrderPlacements;  ///< The spots, in the order in which they are filled.
  TimerBar TimerImage;
  // What shows that it works, where its looks ask for them; its part is its first child.
  Ref<Animator> anim;  ///< Its own, beside the one with which a new machine is shown off.
  Ref<Particles> fireOnPartical;
  Ref<Object> CookingPartical;
  Picture cookingSprite;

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
  void ChangeLooks(unsigned changes);

  Picture originalSprite;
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
