// The engine's and the tools' side of the preferences.
#pragma once

#include <string_view>

#include "engine/host/preference_file.h"

namespace zest::PreferenceStore {

void Load();
/// Writes the changes if a save was asked for or the oldest of them has waited long enough.
void EndFrame();
void Flush();
/// Whatever the key holds, or null.
const PreferenceValue* Find(std::string_view key);

}  // namespace zest::PreferenceStore
