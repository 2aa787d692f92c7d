// The automatic player. It knows what the screen shows, reacts late, and acts by taps alone.
#pragma once

#include "driver/driver.h"
#include "driver/player/cook.h"

namespace zest {

struct LevelOutcome {
  bool won = false;
  int stars = 0;
  bool key = false;
  int coins = 0;
  float seconds = 0;
};

class AutoPlayer {
 public:
  static constexpr float kReactionSeconds = 0.3f;
  static constexpr float kUsualPace = 3;

  explicit AutoPlayer(Driver& driver, float tapsPerSecond = kUsualPace);

  static bool IsInKitchen();
  /// Whether the win or the loss popup shows.
  static bool SeesResult();

  /// Plays the level on the screen until its win or loss popup shows. It follows tutorials, declines every
  /// rescue and uses no booster. Throws if the level never ends.
  LevelOutcome PlayLevel();
  /// One glance, and the taps that follow from it.
  void TakeTurn();

 private:
  /// A rescue offer, the pause or an advertisement.
  bool WaveAway();
  bool FollowTutorial();
  void Cook();
  /// Taps where the moves' targets were at the glance, after the reaction time and at the player's pace.
  void Make(const std::vector<Move>& moves);
  void TapLate(Vec2 point);

  Driver& driver;
  float tapSeconds;
  float readyAt = 0;  ///< When the hand can tap again, in real seconds.
  bool triedTheHand = false;
};

}  // namespace zest
