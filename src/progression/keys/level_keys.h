// Every level has one key; all of a restaurant's keys open the next restaurant.
#pragma once

#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/io/prefs.h"

namespace zest {

inline bool HoldsKeyOf(int globalLevel) {
  return Prefs::Flag(Key(SharedPreferences::isKeyCollected, globalLevel));
}

inline int KeysHeldIn(int restaurant) {
  int held = 0;
  for (int level = 0; level < LevelCountOf(restaurant); ++level)
    held += HoldsKeyOf(GlobalLevel(restaurant, level));
  return held;
}

inline int LatestUnlockedRestaurant() {
  return Prefs::GetInt(SharedPreferences::latestUnlockedRestaurant, GameData::FirstRestaurantIndex);
}

/// Saved under `LevelStateKey`; a won level holds its best stars instead.
inline constexpr int kLevelLocked = -1, kLevelOpen = 0;

inline Key LevelStateKey(int restaurant, int level) {
  return {SharedPreferences::resLevelsState.at(restaurant), level};
}

}  // namespace zest
