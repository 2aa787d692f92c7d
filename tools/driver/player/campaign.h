// The automatic player between the levels: from wherever the game stands, on to the next key, by taps alone.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "driver/player/auto_player.h"
#include "engine/scene/inspect.h"

namespace zest {

class Campaign {
 public:
  explicit Campaign(Driver& driver) : driver(driver), player(driver) {}

  /// Plays until that many keys are held; for all of them, until the end-of-game popup shows. It pays with
  /// its winnings only. Throws, naming what is on the screen, if it gets nowhere.
  void PlayUntil(int keys);
  /// Plays the level on the screen until its result shows, whatever has been left open over the kitchen.
  void FinishLevel();
  /// Plays until that holds, which it asks between its turns.
  void PlayOn(const std::function<bool()>& isDone);
  /// The levels that it has cooked in.
  int attempts() const { return startedLevels; }

 private:
  /// When `shown` can be tapped, this is done; without an action, it is tapped.
  struct Rule {
    std::string_view shown;
    void (Campaign::*action)() = nullptr;
  };
  static const Rule kRules[];

  void TakeTurn();
  void MeetTheUnknown(const std::vector<ReachableTarget>& targets);
  void Cook();
  void LeaveWinPopup();
  void StartLevel();
  void Shop();
  void ChooseLevel();
  void ChooseRestaurant();

  /// Gives the map's tutorial time to say something about a popup that has just opened.
  bool StaysUncovered(std::string_view name);
  /// Does nothing if it has gone meanwhile.
  void Tap(std::string_view name);
  /// Taps it, or else drags the view that it lies in one stroke towards it.
  void Reach(std::string_view name);

  Driver& driver;
  AutoPlayer player;
  int startedLevels = 0;
  Ref<Object> lastLevel;  ///< Its controller, which is gone once another level has been loaded.
  int puzzledTurns = 0;   ///< In a row, in which no rule applied.
};

}  // namespace zest
