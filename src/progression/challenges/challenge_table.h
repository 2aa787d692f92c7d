// The daily challenges: the fifteen kinds of task, and the eleven days that go round.
#pragma once

#include <array>
#include <string_view>

#include "progression/daily/prize.h"

namespace zest {

inline constexpr int kChallengeDays = 11;
inline constexpr int kMostTasksADay = 3;
/// The goal of a kind that the player's progress leaves no room for.
inline constexpr int kNotOffered = -1;

/// Saved games hold these numbers.
namespace ChallengeKind {
enum : int {
  kWinLevels = 1,
  kCollectKeys,
  kServeCustomers,
  kServeDishes,
  kServeToppings,
  kUpgradeKitchen,
  kGetLikes,
  kBurnDishes,
  kLoseCustomers,
  kUseBoosters,
  kWatchVideos,
  kServeDrinks,
  kCollectAchievements,
  kPause,
  kReplayLevel,
};
}  // namespace ChallengeKind

/// A goal is drawn from `low` up to but not including `high`.
struct GoalRange {
  int low = 0;
  int high = 0;
  int leastRoom = 0;  ///< Of things that run out, such as levels to win: with fewer left it is not offered.
};

struct ChallengeRules {
  std::string_view goalKey;
  std::string_view counterKey;
  std::string_view picture;
  GoalRange goal{};
};

struct ChallengeTask {
  int kind = 0;  ///< 0 ends the day's list.
  std::string_view title;
  std::string_view description;  ///< "CAN" stands for the goal.
};

struct ChallengeDay {
  int hours;
  std::array<ChallengeTask, kMostTasksADay> tasks;
  /// The rewards by place in the day's list, parted by "|": items such as "5_gems", "2_booster" and
  /// "0.5_life" (hours without limit), joined by "+".
  std::string_view rewardString;
  GoalRange levelsToWin{};
  bool winsInARow = false;
};

const ChallengeRules& RulesOfChallenge(int kind);
/// Days count from 1; one outside the cycle gives the nearest.
const ChallengeDay& ChallengeDayNumbered(int day);
/// Places count from 0, over the challenges that are offered.
Prize RewardOfChallenge(int day, int place);

}  // namespace zest
