// What must hold whatever a player has done. Each check throws if it does not.
#pragma once

#include <exception>

#include "driver/driver.h"

namespace zest {

/// When a check fails, it leaves a picture of the screen beside the saved game.
class TrialDriver : public Driver {
 public:
  explicit TrialDriver(const Options& options) : Driver(options), picture(options.dataFolder / "last.png") {}
  ~TrialDriver() {
    if (std::uncaught_exceptions() > 0 && IsRunning()) Shot(picture);
  }

 private:
  std::filesystem::path picture;
};

/// The engine has reported no fault.
void CheckNoFaults(Driver& driver);
/// No balance or stock is negative, and the count of keys is that of the keys held.
void CheckSavedGame();
/// No launch took anything that the game had saved for nonsense.
void CheckNothingWasRepaired(Driver& driver);
/// From whatever is on the screen, the automatic player gets on to one more key.
void CheckTheNextKeyCanBeWon(Driver& driver);

}  // namespace zest
