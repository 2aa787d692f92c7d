// The popups that interrupt a level: pause, leaving, and the three rescue offers.
#pragma once

#include "engine/scene/scenes.h"

namespace zest {

/// Adds "PausePopup", "LooseLifePopup", "SaveMessage", "AddTime-Popup" and "OutOfCustomers" to the canvas,
/// hidden, and the scene's PauseManager and lives.
void AddLevelPopups(Scene& scene);

}  // namespace zest
