// The achievements: what each counts, and what its three levels ask for and give.
#pragma once

#include <array>
#include <string_view>

namespace zest {

inline constexpr int kAchievementCount = 41;
inline constexpr int kAchievementLevels = 3;

struct Achievement {
  std::string_view counter;  ///< The key of a lifetime statistic.
  std::array<int, kAchievementLevels> aL_Target;
  std::array<std::string_view, kAchievementLevels> rewardTxt;  ///< "5_Gem"; any other kind is coins.
  std::string_view picture;
  std::string_view achvmntTitleTxt;
  std::string_view descpTxt;  ///< "TAV" stands for the target.
};

/// Ids run from 1. 0 gives an empty achievement, and any other number throws.
const Achievement& AchievementById(int id);

/// 0 to 3, whatever the saved game holds.
int LevelsCollected(int id);

}  // namespace zest
