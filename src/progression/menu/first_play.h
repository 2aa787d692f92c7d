// A new player's way into the guided first level, from the main menu or from the end of the story.
#pragma once

namespace zest {

/// Chooses and generates the first level of the first restaurant, and leaves for it with its clock stopped.
void PrepareForFirtTime();

}  // namespace zest
