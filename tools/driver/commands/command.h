// The commands of zestwick-drive, a group to a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver/driver.h"

namespace zest {

using Json = nlohmann::json;

struct Command {
  std::string_view name;
  std::string_view usage;  ///< Its arguments and what it does, for --help.
  /// Is given the rest of the line, fills in its answer, and throws if it fails.
  void (*run)(Driver& driver, const std::string& arguments, Json& answer);
};

std::vector<Command> InputCommands();
std::vector<Command> LevelCommands();
std::vector<Command> LifeCommands();
std::vector<Command> ScreenCommands();
std::vector<Command> StateCommands();

/// Empty unless the arguments are just that many numbers.
std::optional<std::vector<double>> TryNumbers(const std::string& arguments, std::size_t count);
/// The same, but throws.
std::vector<double> Numbers(const std::string& arguments, std::size_t count);
/// One number that is not negative.
float SecondsIn(const std::string& arguments);
/// To a thousandth, so that an answer does not show the noise of a float.
double Rounded(float value);

}  // namespace zest
