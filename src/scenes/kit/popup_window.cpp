/*
 * Assembles a popup from a dimmer, a window, a place in the pile and an animator with two states.
 * Both states pose the same dimmer and window from one progress value, t, but each on its own
 * curve.
 */
#include "scenes/kit/popup_window.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/popup_pile.h"
#include "scenes/kit/widgets.h"

namespace zest::Kit {
namespace {

constexpr float kSmallestScale = 0.55f;
constexpr float kLongestShrink = 0.32f;

Animation Opening(Ref<Object> dimmer, Ref<Object> window, const std::function<void()>& onOpened) {
  Animation opening{.seconds = kOpeningSeconds, .pose = [dimmer, window](Object&, float t) {
                      // Counts on Eased holding its end values outside 0 to 1: the shade is full
                      // after two thirds of the opening, the window after one third.
                      dimmer->opacity = Eased(Ease::kOut, t * 1.5f);
                      window->opacity = Eased(Ease::kOut, t * 3);
                      window->Scaled(Lerp(kSmallestScale, 1.0f, Eased(Ease::kOutBack, t)));
                    }};
  if (onOpened) opening.events.push_back({1, onOpened});
  return opening;
}

/// The window is soon gone; the shade lifts over the whole wait, and so tells when the game is back.
Animation Shutting(Ref<Object> dimmer, Ref<Object> window, float seconds) {
  // A wait of 0.8 s gives a haste of 2.5, so the window has shrunk at t = 0.4, which is 0.32 s.
  // Its fade takes the second half of that, from t = 0.2. Waits of 0.32 s or less are used whole.
  const float haste = std::max(1.0f, seconds / kLongestShrink);
  return {.seconds = seconds, .pose = [dimmer, window, haste](Object&, float t) {
            dimmer->opacity = 1 - Eased(Ease::kInOut, t);
            window->opacity = 1 - Eased(Ease::kIn, t * haste * 2 - 1);
            window->Scaled(Lerp(1.0f, kSmallestScale, Eased(Ease::kInBack, t * haste)));
          }};
}

float RibbonWidth(const PopupLook& look) {
  constexpr float kLetterWidth = 26, kTails = 170, kCornerRoom = 130, kNarrowest = 420;
  // Seven letters want 352 and get 420; fourteen want 534, which a window 640 wide cuts to 510.
  // The window's limit comes last and so beats the minimum. The size counts bytes, so a letter
  // outside ASCII weighs more in UTF-8.
  const float wanted = std::max(kNarrowest, static_cast<float>(look.title.size()) * kLetterWidth + kTails);
  return std::min(wanted, look.size.x - kCornerRoom);
}

}  // namespace

Object& AddDimmer(Object& parent) {
  Object& dimmer = parent.AddChild("Dimmer").FillParent(2);
  dimmer.Add<Shade>(kDim);
  dimmer.Add<TapBlocker>();
  return dimmer;
}

Object& AddPopup(Popup& popup, const PopupLook& look) {
  Object& root = popup.object().FillParent();
  Object& dimmer = AddDimmer(root);
  Object& window = AddGroup(root, "Window", look.at, look.size);
  const Vec2 corner = look.size / 2.0f;
  if (look.frame) AddImage(window, look.frame, {0, 0}, look.size);
  if (!look.title.empty()) AddRibbon(window, look.title, {0, corner.y - 16}, RibbonWidth(look), look.ribbon);
  if (look.onClose) AddCloseButton(window, corner - 22.0f, look.onClose);
  root.Add<PlaceInPile>(popup, window, look.givesWay);

  auto& animator = root.Add<Animator>();
  animator.realTime = true;
  // The closing state's name and length are read here, once, so the popup must have them before
  // AddPopup is called.
  animator.AddState(kOpeningState, Opening(dimmer, window, look.onOpened))
      .AddState(popup.closing.state, Shutting(dimmer, window, popup.closing.seconds));
  return window;
}

// Works only for a window that was given a title, since AddRibbon is what makes the child of this
// name.
Label& Title(Object& window) { return *Ref(window.FindBelow("Title"))->Get<Label>(); }

Object& AddChefBeside(Object& window, Picture mood, bool onTheRight) {
  const float side = onTheRight ? 1.0f : -1.0f;
  Object& place = AddGroup(window, "Chef", {side * (window.size.x / 2 + 78), 22});
  // First among the window's children, the frame included, so that she is drawn behind it.
  place.SetSiblingIndex(0);

  Object& chef = AddImage(place, mood, {0, 20}).object();
  if (!onTheRight) chef.localScale.x = -1;
  // Only the picture bobs. The shelf belongs to the holder and stays still.
  Bob(chef, 4, 2.6f);
  AddImage(place, "ui/plank", {-side * 28, -214}, {290, 60});  // A shelf hides where her picture ends.
  return place;
}

}  // namespace zest::Kit
