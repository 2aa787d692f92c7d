/*
 * Draws gameplay and decorative numbers from separate generators, so that effects do not shift the
 * gameplay sequence.
 */
#include "engine/core/random.h"

#include <random>

namespace zest::Random {
namespace {

// Not Statics: the engine seeds both at every launch.
std::mt19937_64 gameplay;
std::mt19937_64 decoration;

}  // namespace

int Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // `high` is excluded: 1 and 4 give 1 to 3.
  return static_cast<int>(low + static_cast<std::int64_t>(gameplay() % span));
}

float Decorative(float low, float high) {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the fraction stays below 1.
  return low + (high - low) * static_cast<float>(decoration() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

void Seed(std::uint64_t seed) {
  gameplay.seed(seed);
  decoration.seed(~seed);
}

}  // namespace zest::Random
