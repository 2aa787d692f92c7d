// The social network's buttons.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// For the bottom left corner of a menu.
void AddSocialArea(Object& canvas);
/// One button that signs the player in, and then shares the game.
void AddConnectOrShare(Object& parent, Vec2 at);

}  // namespace zest
