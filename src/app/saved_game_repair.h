// A saved game that holds nonsense, through damage or an editor, is put right before the game reads it.
#pragma once

namespace zest {

/// Replaces, and logs, each value that is of the wrong type or outside what the game can have written.
/// Progress is worked out again from what is left of it. Missing keys stay missing.
void RepairSavedGame();

}  // namespace zest
