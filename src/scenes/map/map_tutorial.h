// The chef, her chalkboard and her pointer, over everything else on the map.
#pragma once

#include "engine/core/object.h"

namespace zest {

class TutorialLevelScreen;

/// What the steps point at is left for the caller to fill in.
TutorialLevelScreen& AddMapTutorial(Object& canvas);

}  // namespace zest
