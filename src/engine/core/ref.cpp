/*
 * Backs checked references with a table of slot generations: a referent takes a slot when built,
 * and expiring it raises that slot's generation, so tickets copied earlier no longer match.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zest {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

/// Never destroyed: a static may hold a Ref until the very end of the process.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Referent::Referent() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // The vector may have moved its buffer in growing, and IsValid reads through this raw pointer.
    generations = slots.generations.data();
  }
  own = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

void Referent::Expire() {
  if (own.generation == 0) return;
  Slots& slots = AllSlots();
  ++slots.generations[own.slot];
  slots.free.push_back(own.slot);
  own = {};
}

void ThrowEmptyReference(const char* where) {
  throw std::logic_error(std::string("Empty reference: ") + where);
}

}  // namespace zest
