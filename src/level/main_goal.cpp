/*
 * Turns the level's main target name and its amount into a kind, a score so far and a winning
 * score. The score comes from the level controller for coins and from saved counters for dishes
 * and likes, so a returned goal is a snapshot that must be fetched again after progress.
 */
#include "level/main_goal.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "level/level_controller.h"
#include "level/target_handler.h"

namespace zest {

std::optional<MainGoal> MainGoal::Current() {
  const std::string& name = GameData::MainTarget;
  if (name == "coins" && TargetHandler::coins != TargetHandler::kNone) {
    return MainGoal{Kind::kCoins, MainGameController::totalMoneyMade, TargetHandler::coins};
  }
  if (name == "dishes" && TargetHandler::dishes != TargetHandler::kNone) {
    return MainGoal{Kind::kDishes, Prefs::GetInt(SharedPreferences::SoldDishes), TargetHandler::dishes};
  }
  if (IsLikesLevel() && TargetHandler::likes != TargetHandler::kNone) {
    return MainGoal{Kind::kLikes, Prefs::GetInt(SharedPreferences::LikesFromCustomers), TargetHandler::likes};
  }
  return std::nullopt;
}

int MainGoal::Stars() const {
  // Counts the thresholds reached, in whatever order they stand: with 100, 200 and 300, a score of
  // 250 gives 2.
  return static_cast<int>(
      std::ranges::count_if(GameData::StarsScore, [&](int need) { return score >= need; }));
}

bool IsLikesLevel() { return GameData::MainTarget.value() == "likes"; }

}  // namespace zest
