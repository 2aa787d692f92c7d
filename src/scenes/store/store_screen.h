// The look of the store.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// The template "Store".
void BuildStore(Object& root);

}  // namespace zest
