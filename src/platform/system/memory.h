// Keeps the game from holding on to the memory of scenes that are gone.
#pragma once

namespace zest {

/// From now on a block of a picture's size goes back to the system as soon as it is freed. Left alone, the
/// allocator takes the first such block as a sign that it should keep them all.
void KeepLargeBlocksApart();
/// Gives back the gaps between the smaller blocks.
void ReturnFreedMemory();

}  // namespace zest
