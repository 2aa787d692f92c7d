// Chance. A run with the same seed draws the same numbers.
#pragma once

#include <cstdint>

namespace zest::Random {

/// From `low` up to but not including `high`; `low` if there is nothing between them.
int Range(int low, int high);
/// From a stream of its own, so that sparkles and sway never change what happens in the game.
float Decorative(float low, float high);

void Seed(std::uint64_t seed);

}  // namespace zest::Random
