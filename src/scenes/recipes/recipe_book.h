// The recipe book's three windows: the list, one recipe, and the news of a recipe just unlocked.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// A kept-alive canvas over every scene's own.
void BuildRecipeBook(Object& root);

}  // namespace zest
