// zestwick-drive: plays the game without a window, by commands from standard input.
#include <iostream>

#include <CLI/CLI.hpp>

#include "data/text.h"
#include "driver/console.h"
#include "platform/system/program.h"

namespace zest {
namespace {

// A side that is missing or is no number becomes 0, and the range check then refuses it together
// with sides above 8192. "1334" without an x fails in this way, as its height is 0.
Vec2 ParseSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  const std::size_t cross = text.find('x');
  const int width = ParseInt(text.substr(0, cross)).value_or(0);
  const int height = cross == std::string::npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide)
    throw std::runtime_error('"' + text + "\" is not a size like 1334x750");
  return {width, height};
}

void AnswerCommands(Driver& driver) {
  // Skipping white space passes over empty lines, so they get no answer, and neither do lines that
  // start with #.
  for (std::string line; std::getline(std::cin >> std::ws, line);) {
    // Flushed each time, or a program that waits for the answer before it sends its next command
    // could wait forever.
    if (!line.starts_with('#')) std::cout << Answer(driver, line) << '\n' << std::flush;
  }
}

int Drive(int argc, char** argv) {
  Driver::Options options;
  std::string size = "1334x750";
  bool isOnline = false;
  CLI::App program("Plays Zestwick without a window: a command a line, each answered by a line of JSON.");
  program.add_option("--data", options.dataFolder, "The folder of the saved game")->required();
  program.add_option("--seed", options.seed, "Decides all that is left to chance")->capture_default_str();
  program.add_option("--size", size, "The window, in pixels")->capture_default_str();
  program.add_option("--date", options.date, "The local time at the start")->capture_default_str();
  program.add_flag("--online", isOnline, "Lets the game reach the network");
  program.footer("Commands:\n" + CommandList());
  // Returns from here on --help or a wrong option, before there is a driver.
  CLI11_PARSE(program, argc, argv);
  options.size = ParseSize(size);

  Driver driver(options);
  // Set before the launch, so that the first requests get through too. Without the flag, the reach
  // stays at kNothing.
  if (isOnline) driver.web().reach = PacedWeb::Reach::kEverywhere;
  driver.Launch();
  AnswerCommands(driver);
  // The driver's destructor does not quit the game, so the end of the input has to do it here for
  // the preferences to be flushed.
  driver.Quit();
  return 0;
}

}  // namespace
}  // namespace zest

int main(int argc, char** argv) {
  return zest::RunProgram("zestwick-drive", [&] { return zest::Drive(argc, argv); });
}
