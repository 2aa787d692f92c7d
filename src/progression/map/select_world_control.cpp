/*
 * Turns taps on a restaurant into a selection or a hint about keys. The map calls UnlockIt for the
 * open restaurants; the others stay locked. A tap plays the release animation, waits for it and
 * only then decides, so the decision rests on the state after the wait. During a tutorial the tap
 * must also suit the current step.
 */
#include "progression/map/select_world_control.h"

#include "data/sound/audio_controller.h"
#include "data/text.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/tutorial_level_screen.h"

namespace zest {

void SelectWorldControl::OnCreate() {
  // The object must be named by a plain number, since there is no fallback for a name that cannot
  // be parsed.
  restaurantNumber = ParseInt(object().name()).value();
  object().Child(kIndicatorChild).Get<Button>()->onClick = Call(*this, &SelectWorldControl::OpenInfoPopup);
}

void SelectWorldControl::UnlockIt(Picture activeSprite) {
  object().Get<Image>()->picture = activeSprite;
  isThisUnlocked = true;
}

void SelectWorldControl::EnableNewResIndicator() { object().Child(kMarkerChild).SetActive(true); }

void SelectWorldControl::OnPress() { object().Get<Animator>()->Play(kPressedState); }

void SelectWorldControl::OnRelease() { object().Get<Animator>()->Play(kRestingState); }

void SelectWorldControl::OnTap() {
  object().Get<Animator>()->Play(kReleasedState);
  Start(SelectCurrentRes());
}

Routine SelectWorldControl::SelectCurrentRes() {
  co_await Seconds(kReleaseSeconds);
  if (!isThisUnlocked) {
    // Stays quiet while a level list is open, which the key popup would cover.
    if (!ResSceneControler::isResSelected) OpenInfoPopup();
    co_return;
  }
  PlaySound(Sound::ButtonClick, object());
  if (TutorialLevelScreen::isTutorialActive) {
    TutorialLevelScreen& tutorial = *TutorialLevelScreen::Instance;
    // A tap counts during a tutorial only if the step asks for a restaurant and its message has
    // been up long enough.
    if (!TutorialLevelScreen::AsksForRestaurant() || !tutorial.FinishedTyping) co_return;
    // Answers the step before the selection. If the step is kTooFewKeys, this already selects the
    // latest restaurant, and the call below does nothing because a list is open.
    tutorial.onChalkButton();
  }
  ResSceneControler::Instance->SelectRestaurant(restaurantNumber);
}

void SelectWorldControl::OpenInfoPopup() {
  PlaySound(Sound::ButtonClick, object());
  if (TutorialLevelScreen::isTutorialActive) return;
  // Set even for a locked restaurant, so that it is known which one the popup is about.
  ResSceneControler::resID = restaurantNumber;
  ResSceneControler::Instance->ShowInfoPopup();
}

}  // namespace zest
