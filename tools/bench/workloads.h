// The heaviest things that a player can have the game do.
#pragma once

#include "driver/player/auto_player.h"

namespace zest {

/// Launches the game of a player who has reached the last level with the largest kitchens.
void LaunchAsVeteran(Driver& driver);
void AwaitScene(Driver& driver, const std::string& scene);

/// A restaurant's last level, changed so that every seat is taken by someone who wants three things, and so
/// that it goes on for several minutes. Returns once the kitchen is at work.
void OpenRushHour(Driver& driver, int restaurant);
/// A moment of fast cooking. Throws if the rush is over, since a popup would be measured in its place.
class RushHourCook {
 public:
  explicit RushHourCook(Driver& driver);
  void operator()();
  double MeanCustomers() const { return static_cast<double>(customersSeen) / turns; }

 private:
  AutoPlayer player;
  std::size_t customersSeen = 0;
  int turns = 0;
};

/// Opens the map and waits until it has come to rest.
void OpenMap(Driver& driver);
/// Drags the map to and fro. Throws if it stays where it is.
void ScrollMap(Driver& driver);

}  // namespace zest
