// The settings popup, with its switches for music and sounds.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// Hidden until it is shown.
void BuildSettingsPopup(Object& root);

}  // namespace zest
