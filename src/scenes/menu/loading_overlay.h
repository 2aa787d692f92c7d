// The loading screen: the scene with which the game opens, and the template "Loading" that covers any other.
#pragma once

#include "engine/scene/scenes.h"

namespace zest {

void BuildOpeningScene(Scene& scene);
/// Hidden until it is shown.
void BuildLoadingOverlay(Object& root);

}  // namespace zest
