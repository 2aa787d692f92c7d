// Saved games from all along the campaign, for trials to start from.
#pragma once

#include <filesystem>
#include <vector>

#include "driver/driver.h"

namespace zest {

/// Has the automatic player play from a new game to `mostKeys`, and keeps copies of its data folder on the
/// way.
void RecordSavedGames(const std::filesystem::path& shelf, int mostKeys);

class SavedGames {
 public:
  explicit SavedGames(const std::filesystem::path& shelf);

  /// Copies one into `folder`, and gives the options that go on from it. Seeds take the games in turn.
  Driver::Options Restore(int seed, const std::filesystem::path& folder) const;

 private:
  std::vector<std::filesystem::path> games;
};

}  // namespace zest
