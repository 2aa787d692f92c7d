// The row of cards on which a level's description and its win popup list its targets.
#pragma once

#include <array>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

namespace zest {

class TargetSlots {
 public:
  struct Slot {
    Ref<Object> card;
    Ref<Image> icon;
    /// Only on a win popup: behind the icon, and the mark that the target was met.
    Ref<Object> background;
    // Only on a description:
    Ref<Object> badge;
    Ref<Label> amount;  ///< On the badge.
    Ref<Label> rule;    ///< In the badge's place.
  };

  Slot Target01, Target02, Target03, Target04;

  std::array<Slot*, 4> All() { return {&Target01, &Target02, &Target03, &Target04}; }
  bool IsEmpty() const { return filled == 0; }
  void Clear();
  /// Takes the next free slot, or the last one again. The first is for the coins. On a level that is not
  /// played for them, a description leaves that slot out, and a win popup shows the coins without their
  /// background.
  const Slot& Fill(Picture icon);

 private:
  std::size_t filled = 0;
};

}  // namespace zest
