// The templates that follow a level: "GameWinPopup", "EndGamePopup" (a loss) and "CongratsPopup" (the game's
// end).
#pragma once

#include "engine/core/object.h"

namespace zest {

void BuildWinPopup(Object& root);
void BuildLossPopup(Object& root);
void BuildGameEndPopup(Object& root);

}  // namespace zest
