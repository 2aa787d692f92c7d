// Levels.
#include "data/game_data.h"
#include "driver/commands/command.h"
#include "driver/level_opening.h"

namespace zest {
namespace {

void Level(Driver& driver, const std::string& arguments, Json& answer) {
  const std::vector<double> numbers = Numbers(arguments, 2);
  OpenLevel(driver, static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
  answer["orders"] = GameData::customersOrder.value();
  answer["time"] = GameData::time.value();
  answer["stars"] = GameData::StarsScore.value();
  answer["targets"] = GameData::TargetType.value();
}

}  // namespace

std::vector<Command> LevelCommands() {
  return {
      {"level", "R L: opens level L (from 0) of restaurant R", Level},
  };
}

}  // namespace zest
