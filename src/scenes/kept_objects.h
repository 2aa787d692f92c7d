// What the player never sees but every scene relies on: made with the first scene, and kept to the end.
#pragma once

#include "engine/core/object.h"

namespace zest {

void AddKeptObjects(Object& root);

}  // namespace zest
