// What day it is for the player, and whether the device's clock can be believed.
#pragma once

#include "data/date_text.h"
#include "engine/core/object.h"
#include "engine/core/static.h"

namespace zest {

/// Kept alive. Whatever rewards a player for coming back holds still while `isTimeOk` is false.
class GameTimeManager : public Component {
 public:
  static inline Static<Ref<GameTimeManager>> instance;
  static inline Static<bool> isCheckingTime{true};
  static inline Static<bool> isTimeOk;

  bool testing = false;  ///< The developer's switch.

  static bool IsTesting() { return instance && instance->testing; }
  static DateTime GetLocalTime();

  /// Compares the device's calendar date with a web server's. A server that cannot be reached agrees.
  void CheckTimeWithServer();
  /// Moves the login calendar and the play day on to today.
  static void CalculateDayForReward();

 private:
  void OnCreate() override;
  void OnQuit() override;
  Routine AskServer();

  bool isInternetAwailable = false;
  DateTime systemtime = kZeroDate;
  DateTime servertime = kZeroDate;
};

}  // namespace zest
