// The harbour terrace where the chef welcomes the player: the backdrop of the main menu and the loading
// screen.
#pragma once

#include "engine/core/object.h"
#include "engine/draw/picture.h"

namespace zest {

/// The scenery, the chef in that mood behind her laid table, and the logo, which it returns.
Object& AddTerrace(Object& parent, Picture chefMood);

}  // namespace zest
