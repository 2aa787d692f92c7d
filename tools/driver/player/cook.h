// How the automatic player runs a kitchen.
#pragma once

#include <vector>

#include "driver/player/kitchen_sight.h"

namespace zest {

struct Move {
  /// The most pressing first.
  enum class Purpose {
    kSaveFromBurning,
    kServe,
    kCookToOrder,
    kFinishDish,
    kClearAway,
    kCollect,
    kPrepareAhead
  };

  Purpose purpose;
  Ref<Object> target;
  int taps = 1;  ///< Two, in quick succession, to throw something away.
};

/// The best move for each part of the kitchen that has one, the most pressing first. None gets in another's
/// way.
std::vector<Move> ChooseMoves(const KitchenSight& sight);

}  // namespace zest
