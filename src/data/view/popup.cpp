/*
 * Shuts a popup through a single routine: Close starts Shut, which plays the animation, waits,
 * hides or destroys the object and then calls back.
 */
#include "data/view/popup.h"

#include "data/sound/audio_controller.h"
#include "engine/motion/animator.h"

namespace zest {
namespace {

/// Gives the presses back however the closing ends, also if someone else hides the popup half way.
class PressesHeldOff {
 public:
  explicit PressesHeldOff(Object& popup) : popup(popup) { popup.takesPresses = false; }
  PressesHeldOff(const PressesHeldOff&) = delete;
  ~PressesHeldOff() {
    if (popup) popup->takesPresses = true;
  }

 private:
  Ref<Object> popup;
};

}  // namespace

void Popup::Close(std::function<void()> afterwards) {
  // On an inactive object Start returns 0 and runs nothing, so `afterwards` is not called.
  if (!IsClosing()) shutting = Start(Shut(std::move(afterwards)));
}

void Popup::PlayClick() { PlaySound(Sound::ButtonClick, object()); }

Routine Popup::Shut(std::function<void()> afterwards) {
  const PressesHeldOff heldOff(object());
  if (auto* animator = object().GetBelow<Animator>()) animator->Play(closing.state);
  const Wait animation =
      closing.clock == Clock::kReal ? RealSeconds(closing.seconds) : Seconds(closing.seconds);
  co_await animation;
  // Hiding the object stops this component's routines, this one among them, so no step after it
  // may wait.
  object().SetActive(false);
  if (closing.then == Then::kDestroy) object().Destroy();
  if (afterwards) afterwards();
}

}  // namespace zest
