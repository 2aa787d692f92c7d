/*
 * Switches on the plates that the stored upgrade counts allow and removes their covers, once, at
 * the start. The main dish's plates are handled first, then the starter's, except in the
 * restaurant with a single dish.
 */
#include "stations/main/locked_places.h"

#include <fmt/format.h>

#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "stations/main/assembly.h"

namespace zest {
namespace {

constexpr int kPlatesPerCourse = 3;

/// None for a count that no upgrade stores.
int UnlockedPlates(int restaurant, Course course) {
  // Without a stored upgrade, one plate is open.
  const int count =
      Prefs::GetInt(SharedPreferences::mainIngredientsMaxCounts[restaurant][PartOf(course) - 1], 1);
  Log::Info("this is the {} dishes serving amount: {}", course == Course::kMain ? "main" : "Entry", count);
  if (count < 1 || count > kPlatesPerCourse) return 0;
  // The single dish gets one plate more: a stored 3 opens indices 0 to 3.
  return restaurant == kOneDishRestaurant ? count + 1 : count;
}

}  // namespace

void LockedPlates::OnStart() {
  Unlock(0, UnlockedPlates(restaurant, Course::kMain));
  if (restaurant == kOneDishRestaurant) return;
  Unlock(kPlatesPerCourse, UnlockedPlates(restaurant, Course::kStarter));
}

void LockedPlates::Unlock(int first, int count) {
  for (int index = first; index < first + count; ++index) {
    Uncover(index);
    SetActive(readyP.at(index), true);
  }
}

void PlateCover::Uncover(int index) {
  // Index 0 matches "LockedP1"; each cover hides only itself.
  if (object().name() == fmt::format("LockedP{}", index + 1)) object().SetActive(false);
}

}  // namespace zest
