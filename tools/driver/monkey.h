// A player with no idea what it is doing, for shaking faults out of the game.
#pragma once

#include "driver/driver.h"

namespace zest {

/// Taps and drags at random for that long, launching the game again whenever it quits. Gives the number of
/// taps and drags.
int MonkeyAround(Driver& driver, float seconds);

}  // namespace zest
