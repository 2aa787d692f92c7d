// Stopping the game under something that is not part of it, as a phone does under its own screens.
#pragma once

#include "engine/core/ref.h"

namespace zest::Time {

/// Game time stands still for as long as `cover` exists. The time scale stays the game's own affair.
void HoldFor(Referent& cover);

}  // namespace zest::Time
