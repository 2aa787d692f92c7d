/*
 * Decides from the menu rules and the saved flags whether a level must still wait for its new item
 * to be served. The lookup, the test and the marking build on one another, so marking a level that
 * no longer waits changes nothing.
 */
#include "level/new_item_wait.h"

#include "data/game_data.h"
#include "data/menu_rules.h"
#include "data/shared_preferences.h"
#include "engine/io/prefs.h"

namespace zest::NewItemWait {
namespace {

Key MenuCompleteKey(int restaurant) { return {SharedPreferences::isStopedForRes, restaurant}; }

}  // namespace

std::optional<std::string_view> FlagOf(int restaurant, int level) {
  const auto item = NewItemAt(restaurant, level);
  if (!item || Prefs::Flag(MenuCompleteKey(restaurant))) return std::nullopt;
  return item->servedFlag;
}

bool IsAwaited(int restaurant, int level) {
  const auto flag = FlagOf(restaurant, level);
  return flag && !Prefs::Flag(*flag);
}

void MarkServed(int restaurant, int level) {
  if (!IsAwaited(restaurant, level)) return;
  // IsAwaited has just found a flag for this level, so value() cannot throw.
  const std::string_view flag = FlagOf(restaurant, level).value();
  Prefs::SetFlag(flag, true);
  // The first side order completes the restaurant's menu. FlagOf is then empty for its levels,
  // even after the shared flags are cleared.
  if (flag == SharedPreferences::isFirstSideOrderServed) Prefs::SetFlag(MenuCompleteKey(restaurant), true);
  Prefs::Save();
}

void ResetCustomersStopingPrefs() {
  // All restaurants after the first share one set of flags.
  for (const NewItem& item : MenuRulesOf(GameData::restaurantUnlockOrder[1]).newItems)
    Prefs::SetFlag(item.servedFlag, false);
  Prefs::Save();
}

}  // namespace zest::NewItemWait
