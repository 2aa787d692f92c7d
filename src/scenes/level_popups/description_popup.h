// The level description: on the map, and as the template "LevelDescpPopup" after a level.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// Hidden until it is shown. The map's tutorial points at "Targets", "Timer", "Dishes", "UpgradeBtn" and the
/// boosters below it.
void BuildLevelDescription(Object& root);

}  // namespace zest
