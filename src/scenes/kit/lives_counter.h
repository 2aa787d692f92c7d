// The heart with the number of lives, and the countdown to the next one.
#pragma once

#include <functional>

#include "engine/core/object.h"

namespace zest::Kit {

/// Named "LifeBar", and 210 × 56. It brings the scene's InitScript and refill display, so a scene has one at
/// most, and keeps it active.
Object& AddLivesCounter(Object& parent, Vec2 at, std::function<void()> onAdd = {});

}  // namespace zest::Kit
