// Levels.
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "driver/commands/command.h"
#include "driver/level_opening.h"
#include "driver/player/campaign.h"
#include "engine/io/prefs.h"

namespace zest {
namespace {

void Level(Driver& driver, const std::string& arguments, Json& answer) {
  const std::vector<double> numbers = Numbers(arguments, 2);
  // The casts cut off fractions: "1.9 0" opens level 0 of restaurant 1.
  OpenLevel(driver, static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
  // Read after OpenLevel, so that the answer describes the level just opened and not the one
  // before.
  answer["orders"] = GameData::customersOrder.value();
  answer["time"] = GameData::time.value();
  answer["stars"] = GameData::StarsScore.value();
  answer["targets"] = GameData::TargetType.value();
}

void Play(Driver& driver, const std::string& arguments, Json& answer) {
  // Without arguments the usual pace is taken; anything other than a single number throws.
  const float pace =
      arguments.empty() ? AutoPlayer::kUsualPace : static_cast<float>(Numbers(arguments, 1)[0]);
  // Plays the level that is already open, so one has to be opened before this command. The player
  // is made for this one call and keeps nothing for the next.
  const LevelOutcome outcome = AutoPlayer(driver, pace).PlayLevel();
  answer["won"] = outcome.won;
  answer["stars"] = outcome.stars;
  answer["key"] = outcome.key;
  answer["coins"] = outcome.coins;
  answer["seconds"] = Rounded(outcome.seconds);
}

void PlayOn(Driver& driver, const std::string& arguments, Json& answer) {
  Campaign campaign(driver);
  campaign.PlayUntil(static_cast<int>(Numbers(arguments, 1)[0]));
  // The two figures differ in reach: the keys are the saved total, while the attempts are those of
  // this Campaign, which starts afresh with each command.
  answer["keys"] = Prefs::GetInt(SharedPreferences::Keys);
  answer["attempts"] = campaign.attempts();
}

}  // namespace

std::vector<Command> LevelCommands() {
  return {
      {"level", "R L: opens level L (from 0) of restaurant R", Level},
      {"play", "[TAPS]: the automatic player finishes the level, at TAPS taps a second (3)", Play},
      {"campaign", "N: it plays on, through menus, popups and upgrades, until N keys are held", PlayOn},
  };
}

}  // namespace zest
