// Time, and the application's life.
#include <fmt/format.h>

#include "driver/commands/command.h"
#include "driver/screen_reading.h"
#include "progression/daily/game_time_manager.h"

namespace zest {
namespace {

void PassTime(Driver& driver, const std::string& arguments, Json&) { driver.Wait(SecondsIn(arguments)); }

// WaitUntil gives the seconds that it took, or nothing if the name had not shown after
// Driver::kLongestWait. The answer is filled in only on success.
void AwaitShown(Driver& driver, const std::string& name, Json& answer) {
  const std::optional<float> seconds = driver.WaitUntil([&] { return IsShown(name); });
  if (!seconds)
    throw std::runtime_error(fmt::format("\"{}\" did not show in {} s", name, Driver::kLongestWait));
  answer["seconds"] = Rounded(*seconds);
}

// Uses Numbers and not SecondsIn, so a negative number is accepted here, unlike in PassTime. It
// also stays a double: a float can't tell single seconds apart beyond 16777216, about 194 days.
void Skip(Driver& driver, const std::string& arguments, Json&) { driver.Skip(Numbers(arguments, 1)[0]); }
void Background(Driver& driver, const std::string&, Json&) { driver.Send({Event::Kind::kBackground}); }
void Foreground(Driver& driver, const std::string&, Json&) { driver.Send({Event::Kind::kForeground}); }
void Restart(Driver& driver, const std::string&, Json&) { driver.Restart(); }
// Sets the game's own static flag without going through the driver, and runs no frame: the game
// can act on it only when time next passes.
void Distrust(Driver&, const std::string&, Json&) { GameTimeManager::isTimeOk = false; }
void GoOnline(Driver& driver, const std::string&, Json&) { driver.web().reach = PacedWeb::Reach::kLoopback; }

}  // namespace

// Only "wait" and "until" take their time from the game's frames and refuse to go backwards;
// "skip" leaves the game where it is and changes what the wall clock says.
std::vector<Command> LifeCommands() {
  return {
      {"wait", "S: lets S seconds pass", PassTime},
      {"until", "NAME: waits for that scene, object or text", AwaitShown},
      {"skip", "S: moves only the wall clock", Skip},
      {"distrust", "takes the device's date for wrong, until the next clock check", Distrust},
      {"background", "minimises the game", Background},
      {"foreground", "brings it back", Foreground},
      {"restart", "quits and launches again", Restart},
      {"connect", "gives the device a network that reaches only this machine", GoOnline},
  };
}

}  // namespace zest
