/*
 * Passes taps to a handler, eases a button's squeeze and keeps a toggle's two looks in step with
 * its state. The press callbacks set `pressed`, and OnAnimate drops it when the pointer is up or
 * the press has scrolled.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/io/input.h"

namespace zest {

void Button::OnTap() {
  // A copy: the handler may give the button another one.
  if (const std::function<void()> handler = onClick; handler && interactable) handler();
}

void Button::OnDisable() {
  pressed = false;
  object().wobble.squeeze = 1;
}

void Button::OnAnimate() {
  constexpr float kGivePerSecond = 1.4f;
  pressed = pressed && Input::IsPointerDown() && !Input::PressScrolled();
  const float step = kGivePerSecond * Time::RealDelta();
  float& squeeze = object().wobble.squeeze;
  // Moves by at most one step: from 1 to 0.92 takes 0.08 / 1.4 ≈ 0.06 s.
  squeeze = std::clamp(pressed ? pressedScale : 1, squeeze - step, squeeze + step);

  // Opacity is written only on a change, so other code may fade the button in between.
  if (std::exchange(shownInteractable, interactable) != interactable && restingOpacity < 1) {
    object().opacity = interactable ? 1 : restingOpacity;
  }
}

void Toggle::Set(bool value) {
  if (value == on) return;
  SetQuietly(value);
  if (onChanged) onChanged(on);
}

void Toggle::SetQuietly(bool value) {
  on = value;
  SetActive(onLook, on);
  SetActive(offLook, !on);
}

}  // namespace zest
