// The small movements that keep a screen alive. All run in real time, and give the object an animator: one
// movement to an object.
#pragma once

#include "engine/core/object.h"
#include "engine/motion/particles.h"

namespace zest::Kit {

/// Clockwise, one turn in `seconds`.
Object& Spin(Object& object, float seconds);
/// Up and down around where it is now.
Object& Bob(Object& object, float pixels, float seconds);
/// Rocks to either side.
Object& Sway(Object& object, float degrees, float seconds);
/// Breathes: grows by `share` of its present scale and shrinks back.
Object& Pulse(Object& object, float share = 0.06f, float seconds = 1.2f);
/// Springs up from nothing, `delay` seconds after each time it is shown.
Object& PopIn(Object& object, float delay = 0);
/// Comes down from large and lands with a chime and glints, `delay` seconds after each time it is shown.
Object& StampIn(Object& object, float delay);

/// Turning sunbeams, to put behind a prize.
Object& AddRays(Object& parent, Vec2 at, float side);
/// Glints that come and go within `area`.
Object& AddSparkles(Object& parent, Vec2 at, Vec2 area);
/// A ring of glints that flies apart at every `Play`.
Particles& AddGlintBurst(Object& parent, Vec2 at);
/// Glints that stay behind where the parent has moved.
Object& AddGlintTrail(Object& parent);
/// One shower of confetti from this point, each time it is shown.
Object& AddConfetti(Object& parent, Vec2 at);

}  // namespace zest::Kit
