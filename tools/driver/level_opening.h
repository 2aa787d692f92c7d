// Going straight into a level, as its description's start button would.
#pragma once

#include <functional>

#include "driver/driver.h"

namespace zest {

/// Generates level `level` (from 0) of a restaurant. The levels before
/// it count as reached. `adjust` may change the generated level in GameData before it starts.
void PrepareLevel(Driver& driver, int restaurant, int level, const std::function<void()>& adjust = {});
/// Prepares the level and runs the first frame of its scene.
void OpenLevel(Driver& driver, int restaurant, int level, const std::function<void()>& adjust = {});

}  // namespace zest
