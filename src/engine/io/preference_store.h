// The engine's and the tools' side of the preferences.
#pragma once

#include <functional>
#include <string_view>

#include "engine/host/preference_file.h"

namespace zest::PreferenceStore {

void Load();
/// Writes the changes if a save was asked for or the oldest of them has waited long enough.
void EndFrame();
void Flush();
/// Whatever the key holds, or null.
const PreferenceValue* Find(std::string_view key);
/// For the rest of this run `watcher` is told of each key just before it is used, and may change its value.
void WatchKeys(std::function<void(std::string_view key)> watcher);

}  // namespace zest::PreferenceStore
