// Saved games of a player who has come some way, for tools and tests to start from.
#pragma once

namespace zest {

/// A player who has won that many levels, each with two stars and its key, and has been told everything on
/// the map.
void SaveProgress(int levelsWon);
/// A player who has been told everything in the kitchens, and has served every item.
void SkipTutorials();

}  // namespace zest
