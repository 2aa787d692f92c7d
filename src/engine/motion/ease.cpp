/*
 * Maps linear time to the pace of a movement, with both ends fixed before a curve is chosen.
 */
#include "engine/motion/ease.h"

#include <cmath>

namespace zest {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Below zero until t is about 0.63; at 0.5 it gives about -0.09.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall, and three hops that each last half as long as the one before.
float OutBounce(float t) {
  // The fall lasts 1 and the hops 1, 0.5 and 0.25, which makes 2.75.
  constexpr float kHalfArcs = 2.75f;
  float time = t * kHalfArcs;
  if (time < 1) return time * time;
  time -= 1;
  float hop = 1;
  while (time > hop && hop > 0.25f) {
    time -= hop;
    hop /= 2;
  }
  // Touches 1 at both ends of a hop. For t = 0.8, time is 0.2 into the hop of 0.5, giving 0.94.
  return 1 - time * (hop - time);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear: break;
    case Ease::kIn: return t * t;
    case Ease::kOut: return 1 - (1 - t) * (1 - t);
    case Ease::kInOut: return t * t * (3 - 2 * t);
    case Ease::kOutExpo: return 1 - std::exp2(-10 * t);
    case Ease::kInBack: return InBack(t);
    case Ease::kOutBack: return 1 - InBack(1 - t);
    case Ease::kOutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace zest
