// "LevelsLayer": the island, the buttons around it and the popups that open over it.
#pragma once

#include "engine/scene/scenes.h"

namespace zest {

void BuildMapScene(Scene& scene);

}  // namespace zest
