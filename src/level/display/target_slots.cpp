/*
 * Hands out the cards in order, counting those filled since the last Clear.
 */
#include "level/display/target_slots.h"

#include <algorithm>

#include "engine/core/object.h"
#include "level/target_handler.h"

namespace zest {

void TargetSlots::Clear() {
  for (const Slot* slot : All()) slot->card->SetActive(false);
  filled = 0;
}

// A fifth call finds filled at 4 and gets index 3, the last card. The coin test must come before
// the count goes up, while IsEmpty still means the first slot.
const TargetSlots::Slot& TargetSlots::Fill(Picture icon) {
  const Slot& activeTarget = *All()[std::min(filled, All().size() - 1)];
  const bool isTarget = !IsEmpty() || TargetHandler::AreCoinsATarget();
  activeTarget.card->SetActive(isTarget || activeTarget.background);
  SetActive(activeTarget.background, isTarget);
  activeTarget.icon->picture = icon;
  ++filled;
  return activeTarget;
}

}  // namespace zest
