// The level list's window: the restaurant and its keys on the left, shelves of plates on the right.
#pragma once

#include "engine/core/object.h"

namespace zest {

class ResSceneControler;

void BuildLevelList(Object& root, ResSceneControler& map);

}  // namespace zest
