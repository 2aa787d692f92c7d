// The story's scene: a title, five pages that turn by themselves, and the way on to the first level.
#pragma once

#include "engine/scene/scenes.h"

namespace zest {

void BuildStoryScene(Scene& scene);

}  // namespace zest
