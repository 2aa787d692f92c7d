/*
 * Reads the text after a command's name as numbers and rounds those that go into answers.
 * TryNumbers does the parsing and reports failure as an empty result; Numbers turns that into an
 * error for the user, and SecondsIn adds the rule that time is not negative.
 */
#include "driver/commands/command.h"

#include <sstream>

#include <fmt/format.h>

namespace zest {

std::optional<std::vector<double>> TryNumbers(const std::string& arguments, std::size_t count) {
  // Below the largest 32-bit integer, 2147483647, so the commands can cast a number to int without
  // overflow.
  constexpr double kLargest = 1e9;
  std::istringstream words(arguments);
  std::vector<double> numbers(count);
  for (double& number : numbers) {
    if (!(words >> number) || std::abs(number) > kLargest) return std::nullopt;
  }
  std::string rest;
  // Anything left over makes the whole text invalid: "1 2 3" is not two numbers.
  return words >> rest ? std::nullopt : std::optional(numbers);
}

std::vector<double> Numbers(const std::string& arguments, std::size_t count) {
  if (const auto numbers = TryNumbers(arguments, count)) return *numbers;
  throw std::runtime_error(fmt::format("expected {} number{}", count, count == 1 ? "" : "s"));
}

float SecondsIn(const std::string& arguments) {
  const double seconds = Numbers(arguments, 1)[0];
  if (seconds < 0) throw std::runtime_error("time only goes forwards");
  return static_cast<float>(seconds);
}

// For example, 0.12345 becomes 123.45, then 123, then 0.123. The result is a double, as a float
// would show its noise again when printed.
double Rounded(float value) { return std::round(value * 1000.0) / 1000; }

}  // namespace zest
