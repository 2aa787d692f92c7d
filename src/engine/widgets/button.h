// Buttons and switches.
#pragma once

#include <functional>

#include "engine/io/tap_target.h"

namespace zest {

/// Gives while it is pressed and acts when it is let go. What it looks like is up to its object's renderers.
class Button : public Control {
 public:
  explicit Button(std::function<void()> onClick = {}) : onClick(std::move(onClick)) {}

  std::function<void()> onClick;
  float pressedScale = 0.92f;
  /// The object's opacity follows `interactable`: 1, or this. With 1 it is left alone.
  float restingOpacity = 0.55f;

 protected:
  void OnPress() override { pressed = true; }
  void OnRelease() override { pressed = false; }
  void OnTap() override;
  void OnDisable() override;

 private:
  void OnAnimate() override;

  bool pressed = false;
  bool shownInteractable = true;
};

/// A click handler that calls `method`, unless the component is gone: `Button(Call(popup, &Popup::Close))`.
template <class T, class Method, class... Arguments>
std::function<void()> Call(T& component, Method method, Arguments... arguments) {
  return [target = Ref<T>(component), method, arguments...] {
    if (target) std::invoke(method, *target, arguments...);
  };
}

class Toggle : public Button {
 public:
  std::function<void(bool)> onChanged;
  Ref<Object> onLook;
  Ref<Object> offLook;

  /// Calls onChanged if that is a change.
  void Set(bool value);
  void SetQuietly(bool value);

 private:
  void OnEnable() override { SetQuietly(on); }
  void OnTap() override { Set(!on); }

  bool on = false;
};

}  // namespace zest
