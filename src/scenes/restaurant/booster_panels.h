// The look of the boosters' buttons, and of the popup that explains one.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// The three that are chosen for a whole level, side by side: about 390 × 120.
Object& AddBoosterPanel(Object& parent);
/// Under those cards, where there is room.
void AddBoosterNames(Object& panel);

/// Candies and the cupcake, at the left edge, where no order bubble reaches.
void AddSideBoosters(Object& canvas);

/// The template "BoostersInfoPanel".
void BuildBoosterInfo(Object& root);

}  // namespace zest
