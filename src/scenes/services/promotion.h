// The promotion of the maker's other games: its popup, and the button that opens it.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// The kept object of the downloader and its popup.
void BuildKeptPromotion(Object& root);
/// "MoreGamesBtn", which is there only while there is a game to show. Returns its holder.
Object& AddMoreGamesButton(Object& parent, Vec2 at);

}  // namespace zest
