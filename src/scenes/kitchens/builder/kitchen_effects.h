// Steam, smoke, sparkles, padlocks and the small movements that bring a kitchen to life.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/scene/templates.h"

namespace zest {

// Each is a new child, switched off. `offset` is in world units.
Object& AddEmitter(Object& parent, std::string name, Vec2 offset, ParticleStyle style);
Object& AddSteam(Object& parent, Vec2 offset = Vec2(0));
Object& AddSmoke(Object& parent, Vec2 offset = Vec2(0));
Object& AddFlames(Object& parent, Vec2 offset = Vec2(0));

/// A twinkle on a clean plate.
void AddGleam(Object& plate);
/// A shower of sparkles that removes itself.
Template RevealBurst();

/// The shudder of an appliance at work.
Animation Shudder(float degrees);
/// Fades the objects in and out together.
Animation Glow(std::vector<Ref<Object>> glowing);

/// Makes the object's picture translucent under a padlock, until its station makes it opaque, and gives it
/// the hop with which it is shown off. `companions` are dimmed for as long. Gives the padlock.
Object& MakeLocked(Object& object, std::vector<Ref<Object>> companions = {});

/// A later level's padlock is golden. An upgrade's, of which there are many, is faint.
enum class OpenedBy { kLevel, kUpgrade };
Object& AddPadlock(Object& parent, OpenedBy opener);

inline constexpr float kLockedAlpha = 0.4f;

}  // namespace zest
