// The main menu's calendar of daily rewards.
#pragma once

#include "engine/core/object.h"

namespace zest {

void BuildCalendarPopup(Object& root);

}  // namespace zest
