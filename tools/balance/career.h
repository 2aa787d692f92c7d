// One automatic player's way through one restaurant, trying each level in several ways.
#pragma once

#include <array>
#include <filesystem>

namespace zest {

/// A way in which every level is tried.
struct Trial {
  const char* name;
  float tapsPerSecond;
  bool isReplay;
};

enum TrialIndex { kFirstPlay, kReplay, kRelaxed, kSlow, kTrialCount };
inline constexpr std::array<Trial, kTrialCount> kTrials{
    {{"first", 3, false}, {"replay", 3, true}, {"1.5/s", 1.5f, false}, {"1/s", 1, false}}};

struct TrialResult {
  bool won = false;
  bool key = false;
  bool threeStars = false;
  int clock = 0;  ///< The seconds that the level gave.
};

struct LevelResult {
  std::array<char, 64> line{};  ///< The first-play target line.
  std::array<TrialResult, kTrialCount> trials;
  int upgrades = 0;  ///< Bought before the level.
  int winnings = 0;  ///< The restaurant's so far, this level's included.
};

/// Plain data, so that another process can fill it in.
struct Career {
  static constexpr int kMostLevels = 30;

  int restaurant = 0;
  int seed = 0;
  int kitchenPrice = 0;  ///< Of all the upgrades that cost coins.
  std::array<LevelResult, kMostLevels> levels;
};

/// Starts from a new saved game in that folder, so no coins are brought from the restaurant before. Only the
/// first win of a level pays. Throws if the game reports a fault.
void PlayCareer(Career& career, const std::filesystem::path& dataFolder);

}  // namespace zest
