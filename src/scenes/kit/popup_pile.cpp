/*
 * Keeps the open popups in a shared list, added when enabled and erased when disabled, from which
 * each one works out whether it is covered.
 */
#include "scenes/kit/popup_pile.h"

#include <algorithm>

#include "engine/basics.h"
#include "engine/motion/animator.h"

namespace zest::Kit {

void PlaceInPile::OnEnable() { pile.push_back(this); }

void PlaceInPile::OnDisable() { std::erase(pile.value(), this); }

void PlaceInPile::OnAnimate() {
  constexpr float kFadeSeconds = 0.2f;
  if (!givesWay) return;
  const bool covered = IsCovered();
  const float step = Time::RealDelta() / kFadeSeconds;
  object().opacity = std::clamp(object().opacity + (covered ? -step : step), 0.0f, 1.0f);
  // The animators are touched only when the state flips, not on every frame.
  if (std::exchange(wasCovered, covered) == covered) return;
  for (Animator* animator : window->GetAllBelow<Animator>()) animator->speed = covered ? 0 : 1;
}

bool PlaceInPile::IsCovered() const {
  const auto coversIt = [this](const PlaceInPile* other) {
    return other != this && !other->popup->IsClosing();
  };
  // The search starts at this popup's own place, so earlier ones never count. A later one stops
  // counting once it is closing, and this one fades back in meanwhile.
  return std::any_of(std::ranges::find(pile.value(), this), pile.end(), coversIt);
}

}  // namespace zest::Kit
