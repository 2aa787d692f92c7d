#include "data/view/effects/rays_animation.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace zest {

void RaysAnimation::OnFrame() {
  const float turn = (isAntiClockWise ? 1.0f : -1.0f) * RotateSpeed;
  float& angle = object().localAngles.z;
  // Kept within one turn, or a float would grow too coarse for the step on a screen that is left open.
  angle = std::fmod(angle + turn * (realTime ? Time::RealDelta() : Time::Delta()), 360.0f);
}

}  // namespace zest
