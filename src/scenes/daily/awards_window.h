// The map's window with the achievements on one page and today's challenges on the other.
#pragma once

#include "engine/core/object.h"

namespace zest {

void BuildAwardsWindow(Object& root);

}  // namespace zest
