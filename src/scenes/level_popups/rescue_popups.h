// The three offers that save a level from being lost.
#pragma once

#include "engine/core/object.h"

namespace zest {

void BuildSaveMeOffer(Object& root);
void BuildMoreTimeOffer(Object& root);
void BuildMoreCustomersOffer(Object& root);

}  // namespace zest
