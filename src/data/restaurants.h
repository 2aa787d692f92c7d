// The ways in which restaurants and levels are numbered, all from 0, and how to get from one to another.
//
// A *restaurant* is its index 0 to 8; its *position* is its place in the unlock order. A *level* counts
// inside its restaurant and a *global level* through all of them.
#pragma once

#include <algorithm>

#include "data/game_data.h"

namespace zest {

inline constexpr int kPlayedRestaurantCount = std::ssize(GameData::restaurantUnlockOrder);
inline constexpr int kLevelCount = GameData::LevelsNumByRes.back();

/// -1 for the two restaurants that are never unlocked.
constexpr int UnlockPosition(int restaurant) {
  const auto& order = GameData::restaurantUnlockOrder;
  const auto found = std::ranges::find(order, restaurant);
  return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

constexpr int LevelCountOf(int restaurant) {
  const int position = UnlockPosition(restaurant);
  return position < 0 ? 0 : GameData::LevelsInRestaurants[position];
}

/// The global level with which that position begins, which is also the number of keys that open it.
constexpr int FirstLevelAt(int position) {
  return position <= 0 ? 0 : GameData::LevelsNumByRes.at(position - 1);
}

constexpr int GlobalLevel(int restaurant, int level) {
  return FirstLevelAt(UnlockPosition(restaurant)) + level;
}

struct LevelPlace {
  int restaurant;
  int position;
  int level;
};

/// A number outside the game gives its first or last level.
constexpr LevelPlace PlaceOfLevel(int globalLevel) {
  const int inGame = std::clamp(globalLevel, 0, kLevelCount - 1);
  int position = 0;
  while (inGame >= GameData::LevelsNumByRes[position]) ++position;
  return {GameData::restaurantUnlockOrder[position], position, inGame - FirstLevelAt(position)};
}

}  // namespace zest
