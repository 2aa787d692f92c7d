// What watches over the player's days in every scene: the clock check, the reminders and the achievements.
#pragma once

#include "engine/core/object.h"

namespace zest {

void AddKeptDailyObjects(Object& root);

}  // namespace zest
