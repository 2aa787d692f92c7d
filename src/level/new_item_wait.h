// Levels that put a new item on the menu stand still until their first customer has had it.
#pragma once

#include <optional>
#include <string_view>

namespace zest::NewItemWait {

/// The saved flag that such a level waits for. Empty on other levels, and once a restaurant has shown its
/// whole menu.
std::optional<std::string_view> FlagOf(int restaurant, int level);
/// Whether the level is still waiting.
bool IsAwaited(int restaurant, int level);
/// The level's first customer is leaving.
void MarkServed(int restaurant, int level);
/// A new restaurant introduces its items afresh.
void ResetCustomersStopingPrefs();

}  // namespace zest::NewItemWait
