// The key popup's window.
#pragma once

#include "engine/core/object.h"

namespace zest {

void BuildKeysPopup(Object& root);

}  // namespace zest
