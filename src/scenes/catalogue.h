// Every scene and shared template of the game.
#pragma once

namespace zest {

void RegisterScenesAndTemplates();

}  // namespace zest
