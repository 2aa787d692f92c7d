/*
 * Plays one campaign through a list of key counts and copies the data folder at each stop, then
 * hands those copies out to trials. The clock's date is stored inside the folder, so it travels
 * with the copy and a restored game goes on from the time at which it was saved.
 */
#include "faults/saved_games.h"

#include <algorithm>

#include "data/date_text.h"
#include "data/files.h"
#include "driver/player/campaign.h"
#include "faults/trial.h"

namespace zest {
namespace {

namespace fs = std::filesystem;

/// Where the game has something new to show: tutorials, daily features, the end of each restaurant.
constexpr int kStops[] = {0,  1,  2,  5,  10,  14,  19,  20,  24,  33, 44,
                          51, 69, 81, 99, 111, 129, 154, 170, 184, 185};
constexpr const char* kClockFile = "clock.txt";
constexpr std::size_t kLongestDate = 64;

}  // namespace

void RecordSavedGames(const fs::path& shelf, int mostKeys) {
  const fs::path playing = shelf / "playing";
  // Three digits make the order of names that of keys: "002-keys" sorts before "010-keys". The
  // ending is what the constructor of SavedGames looks for.
  const auto folderFor = [&](int keys) { return shelf / fmt::format("{:03}-keys", keys); };
  fs::remove_all(playing);
  // Removes every stop, even those beyond mostKeys, so that no games from an earlier campaign stay
  // among the new ones.
  for (const int keys : kStops) fs::remove_all(folderFor(keys));

  Driver driver({.dataFolder = playing});
  for (const int keys : kStops) {
    if (keys > mostKeys) break;
    if (keys > 0) {
      driver.Launch();
      Campaign(driver).PlayUntil(keys);
      driver.Quit();
    }
    Require(ReplaceFile(playing / kClockFile, ToDateText(ToLocalTime(driver.device().now))),
            "{} takes no files", shelf.string());
    fs::copy(playing, folderFor(keys), fs::copy_options::recursive);
  }
}

SavedGames::SavedGames(const fs::path& shelf) {
  std::error_code missing;
  // With the error code, a missing shelf gives an empty list instead of an exception. Only Restore
  // then complains, so trials that start from a new game still run.
  for (const fs::path& game : fs::directory_iterator(shelf, missing)) {
    if (game.string().ends_with("-keys")) games.push_back(game);
  }
  std::ranges::sort(games);
}

Driver::Options SavedGames::Restore(int seed, const fs::path& folder) const {
  Require(!games.empty(), "no saved games were recorded");
  // With all 21 games, seed 22 takes index 1, "001-keys". The seed must not be negative.
  fs::copy(games[seed % games.size()], folder, fs::copy_options::recursive);
  return {.dataFolder = folder,
          .seed = static_cast<std::uint64_t>(seed),
          .date = ReadFile(folder / kClockFile, kLongestDate).value()};
}

}  // namespace zest
