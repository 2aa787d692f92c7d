// The pace of a movement.
#pragma once

namespace zest {

enum class Ease {
  kLinear,
  kIn,
  kOut,
  kInOut,
  kOutExpo,  ///< Darts off and settles.
  kInBack,   ///< Draws back first.
  kOutBack,  ///< Overshoots and returns.
  kOutBounce,
};

/// 0 at t = 0 and 1 at t = 1; t is clamped to that range.
float Eased(Ease ease, float t);

}  // namespace zest
