// The look of the popups about lives: none left, all refilled, and the shop behind the heart's plus.
#pragma once

#include "engine/core/object.h"

namespace zest {

void BuildNoLifePopup(Object& root);
/// Goes away by itself.
void BuildLivesRefilled(Object& root);
void BuildLifeShop(Object& root);

}  // namespace zest
