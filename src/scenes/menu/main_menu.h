// The main menu's scene, "GameStartLayer".
#pragma once

#include "engine/scene/scenes.h"

namespace zest {

void BuildMainMenu(Scene& scene);

}  // namespace zest
