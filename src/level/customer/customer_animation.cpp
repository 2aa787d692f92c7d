/*
 * Compares the customer's patience share with fixed limits on every frame and turns it into
 * animator triggers, moving through the states from Entered to Angry. A pleased look interrupts
 * this: the running state is parked in lastAnimState, and no step starts from CollectOrder, so the
 * face holds until the state is put back. The grumble reads the same share by itself, and the
 * breathing is a separate loop.
 */
#include "level/customer/customer_animation.h"

#include <cmath>

#include "data/sound/audio_controller.h"
#include "engine/io/sound_source.h"
#include "engine/motion/animator.h"
#include "level/customer/customer_controller.h"

namespace zest {
namespace {

constexpr float kPleasedSeconds = 1.5f;
constexpr float kBreathStepSeconds = 0.01f;
constexpr float kGrumbleBelow = 0.4f;

}  // namespace

void CustomerAnimation::OnEnable() {
  currentAnimState = lastAnimState = AnimState::Entered;
  finalTrigerString = {};
  Start(StartCharAnimRutine());
}

Routine CustomerAnimation::StartCharAnimRutine() {
  while (true) {
    co_await NextFrame();
    FollowPatience();
  }
}

// Several steps may fall in one frame; only the last one's face is shown.
void CustomerAnimation::FollowPatience() {
  const auto& customer = *object().Get<CustomerController>();
  const float share = customer.PatienceShare();
  std::string_view trigger;
  // The calls below must stay in the order of the states. If the share drops from 0.6 to 0.1 in
  // one frame, Idle passes through Sad to Angry and only "PlayAngry" is fired.
  const auto step = [&](AnimState from, bool when, AnimState to, std::string_view face) {
    if (currentAnimState != from || !when) return;
    currentAnimState = to;
    trigger = face;
  };
  step(AnimState::Entered, customer.isOnSeat, AnimState::Idle, "PlayIdeal");
  step(AnimState::Idle, share <= kSadBelow, AnimState::Sad, "PlaySad");
  step(AnimState::Sad, share <= kAngryBelow, AnimState::Angry, "PlayAngry");
  step(AnimState::Angry, share <= 0, AnimState::Entered, "PlaySad");
  // After CalmDown the steps run again from Entered. If they end at the same face, the trigger is
  // not fired twice.
  if (!trigger.empty() && trigger != finalTrigerString) Fire(trigger);
}

void CustomerAnimation::Fire(std::string_view trigger) {
  finalTrigerString = trigger;
  object().Get<Animator>()->SetTrigger(trigger);
}

// During a pleased look the parked state is reset instead, so the look is not cut short.
void CustomerAnimation::CalmDown() {
  (currentAnimState == AnimState::CollectOrder ? lastAnimState : currentAnimState) = AnimState::Entered;
}

void CustomerAnimation::StartCollectOrderAnimation() {
  Stop(pleased);
  pleased = Start(LookPleased());
}

Routine CustomerAnimation::LookPleased() {
  co_await EndOfFrame();
  // A second look may begin during the first. Parking CollectOrder itself would leave the customer
  // stuck in it.
  if (currentAnimState != AnimState::CollectOrder) lastAnimState = currentAnimState;
  currentAnimState = AnimState::CollectOrder;
  object().Get<Animator>()->SetTrigger("PlayCollect");
  co_await Seconds(kPleasedSeconds);
  currentAnimState = lastAnimState;
  Fire(finalTrigerString.empty() ? "PlayIdeal" : finalTrigerString);
}

Routine CharBreathing::mMain() {
  while (true) {
    // Sets the sign and does not flip it, so a figure still outside the limit after one step keeps
    // heading back.
    if (figure->localScale.x < minScale.x) scaleRate = std::abs(scaleRate);
    if (figure->localScale.x > maxScale.x) scaleRate = -std::abs(scaleRate);
    co_await Seconds(kBreathStepSeconds);
    ApplyScaleRate();
  }
}

void CustomerSoundsManager::OnFrame() {
  if (callAngryOnes) return;
  const auto& customer = *object().GetAbove<CustomerController>();
  const float share = customer.PatienceShare();
  if (share < 0 || share > kGrumbleBelow) return;
  callAngryOnes = true;
  if (!AudioController::Instance) return;
  auto& source = object().GetOrAdd<SoundSource>();
  source.clip = customer.ismale ? AngrySoundMan : angrysoundwomen;
  source.SetVolume(static_cast<float>(AudioController::Instance->soundLevel) / AudioController::kFullLevel);
  source.Play();
}

}  // namespace zest
