// The automatic player between the levels: from wherever the game stands, on to the next key, by taps alone.
#pragma once

#include <string_view>

#include "driver/player/auto_player.h"

namespace zest {

class Campaign {
 public:
  explicit Campaign(Driver& driver) : driver(driver), player(driver) {}

  /// Plays until that many keys are held; for all of them, until the end-of-game popup shows. It pays with
  /// its winnings only. Throws, naming what is on the screen, if it gets nowhere.
  void PlayUntil(int keys);
  /// The levels that it has started.
  int attempts() const { return startedLevels; }

 private:
  /// When `shown` can be tapped, this is done; without an action, it is tapped.
  struct Rule {
    std::string_view shown;
    void (Campaign::*action)() = nullptr;
  };
  static const Rule kRules[];

  void TakeTurn();
  void Cook();
  void LeaveWinPopup();
  void StartLevel();
  void Shop();
  void ChooseLevel();
  void ChooseRestaurant();

  /// Does nothing if it has gone meanwhile.
  void Tap(std::string_view name);
  /// Taps it, or else drags the view that it lies in one stroke towards it.
  void Reach(std::string_view name);

  Driver& driver;
  AutoPlayer player;
  int startedLevels = 0;
};

}  // namespace zest
