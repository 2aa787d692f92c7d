// What the canvas shows of a running level.
#pragma once

#include "level/level_controller.h"

namespace zest {

/// "TopBar": the counters "Clock" and "CustomersLeft", "TimerStopBtn", the "Goal" with its stars, the icons
/// of the level's rules, and "PauseBtn".
void AddTopBar(Object& canvas, MainGameController& level);

/// Names the targets for a moment as the level opens. It takes no taps.
void AddTargetPanel(Object& canvas);

}  // namespace zest
