// The main menu's privacy popup.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace zest {

/// Hidden. Once shown it keeps `menuPieces` out of sight, until the player has agreed.
Object& AddPrivacyPopup(Object& canvas, std::vector<Ref<Object>> menuPieces);

}  // namespace zest
