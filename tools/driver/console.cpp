/*
 * Looks up a line's first word among the commands of five groups, hands the rest of the line to
 * the one it finds, and turns a standard exception into an answer, so a failed command does not
 * end the session. Faults logged on the way go out with the same answer.
 */
#include "driver/console.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "driver/commands/command.h"

namespace zest {
namespace {

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (const auto group : {LifeCommands, InputCommands, LevelCommands, ScreenCommands, StateCommands}) {
    std::ranges::copy(group(), std::back_inserter(all));
  }
  return all;
}

void Run(Driver& driver, const std::string& line, Json& answer) {
  std::string name, arguments;
  std::istringstream words(line);
  std::getline(words >> name >> std::ws, arguments);
  // For blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole string is
  // erased.
  arguments.erase(arguments.find_last_not_of(" \t\r") + 1);

  static const std::vector<Command> commands = AllCommands();
  const auto command = std::ranges::find(commands, name, &Command::name);
  if (command == commands.end()) throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
  command->run(driver, arguments, answer);
  driver.CheckPictures();
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Run(driver, line, answer);
  } catch (const std::exception& error) {
    answer["ok"] = false;
    answer["error"] = error.what();
  }
  if (!driver.device().faults.empty()) answer["faults"] = std::exchange(driver.device().faults, {});
  // Bytes that are not UTF-8 are replaced; the default handler would throw here, outside the try
  // above.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CommandList() {
  std::string list;
  for (const Command& command : AllCommands())
    list += fmt::format("  {:12}{}\n", command.name, command.usage);
  return list;
}

}  // namespace zest
