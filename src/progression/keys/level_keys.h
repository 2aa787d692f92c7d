// Every level has one key; all of a restaurant's keys open the next restaurant.
#pragma once

#include "data/shared_preferences.h"
#include "engine/io/prefs.h"

namespace zest {

inline bool HoldsKeyOf(int globalLevel) {
  return Prefs::Flag(Key(SharedPreferences::isKeyCollected, globalLevel));
}

}  // namespace zest
