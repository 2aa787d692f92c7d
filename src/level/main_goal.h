// The score that decides a level: coins earned, dishes served or likes given.
#pragma once

#include <optional>

namespace zest {

struct MainGoal {
  enum class Kind { kCoins, kDishes, kLikes };

  Kind kind;
  int score;
  int target;  ///< The score that wins the level.

  /// As it stands now; empty if the level has no amount for its main target.
  static std::optional<MainGoal> Current();

  bool IsMet() const { return score >= target; }
  /// From 0 to 3.
  int Stars() const;
};

/// Whether the level is played for likes, which makes customers less patient and shows their thumbs.
bool IsLikesLevel();

}  // namespace zest
