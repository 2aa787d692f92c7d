// The template "InfoPopup": how lives work (topic 1) and what a faster refill is (topic 2).
#pragma once

#include "engine/core/object.h"

namespace zest {

void BuildInfoPopup(Object& root);

}  // namespace zest
