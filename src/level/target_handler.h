// What the chosen level asks of the player.
#pragma once

#include "engine/core/component.h"
#include "engine/core/static.h"

namespace zest {

/// The amounts last from the level's description into its restaurant, until another level is generated.
class TargetHandler : public Component {
 public:
  static constexpr int kNone = -1;

  /// The amount for one star, or kNone.
  static inline Static<int> coins{kNone}, likes{kNone}, dishes{kNone};
  /// 0 if the level allows no trashed dish, burnt dish or lost customer; otherwise kNone.
  static inline Static<int> trash{kNone}, burn{kNone}, nlc{kNone};
  static inline Static<int> time{kNone};

  /// Takes over the level that has just been generated, leaving nothing of the one before.
  static void SetTarget2();

  /// Every level names coins first, but they are no target of one that asks for dishes or likes.
  static bool AreCoinsATarget() { return dishes == kNone && likes == kNone; }

 private:
  void OnEnable() override { SetTarget2(); }
};

}  // namespace zest
