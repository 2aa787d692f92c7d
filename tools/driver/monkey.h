// A player with no idea what it is doing, for shaking faults out of the game.
#pragma once

#include <map>
#include <string>

#include "driver/driver.h"

namespace zest {

/// It is curious: the less often it has tapped a thing, the likelier it is to tap it.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver(driver) {}

  /// A tap or a drag, and a pause. Launches the game again if it quits. Gives the seconds that passed.
  double MakeMove();

 private:
  Vec2 PointToTry();
  Vec2 AnyPoint();
  float Fraction();

  Driver& driver;
  std::map<std::string, int> tapsByPath;
};

/// Makes moves for that long, and gives their number.
int MonkeyAround(Driver& driver, float seconds);

}  // namespace zest
