// The benchmark's measurements. Each writes what lies behind its figure to the standard error.
#pragma once

#include "bench/windowed_game.h"

namespace zest {

/// The game's time from launch to first picture over the floor's.
double FirstPictureRatio();

/// The restaurant whose rush hour takes the most processor time to show.
int BusiestKitchen(WindowedGame& game);

struct FrameFigures {
  double ratio = 0;  ///< The median frame over the floor's.
  double p99Ms = 0;
};
FrameFigures KitchenFrames(WindowedGame& game, int restaurant);
FrameFigures MapFrames(WindowedGame& game);

/// The longest frame on the way into every kitchen and out again, as a player goes.
double LongestSceneSwitchMs(WindowedGame& game);
/// From the 20th to the 200th scene change.
double MemoryGrowthMb(WindowedGame& game);
/// This process's peak so far over the floor's.
double MemoryRatio();

/// Game seconds in a second, with the automatic player cooking and nothing drawn.
double SimulationSpeed(int restaurant);

}  // namespace zest
