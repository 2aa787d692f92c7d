#include "progression/keys/medal_animator.h"

#include <algorithm>

#include "data/sound/audio_controller.h"

namespace zest {

void MedalAnimator::SetMoveTarget(Object& btnMedalIcon) {
  isMovementAvailable = true;
  medalBtnPos = btnMedalIcon;
}

void MedalAnimator::SetInitialSettings() {
  keyinitPos = medalBtnPos->Position();
  initSize = medalBtnPos->size;
  destSize = finalPos->size;
  timer = 0;
  medalImg->SetPosition(keyinitPos);
  medalImg->Sized(initSize).SetActive(true);
}

void MedalAnimator::OnFrame() {
  if (moveTobar) MoveMedalToDestination();
}

void MedalAnimator::MoveMedalToDestination() {
  constexpr float kSwell = 0.9f;  // At the top of its arc it is nearest to the player.
  timer += Time::Delta();
  const float t = std::min(timer / lerpTime, 1.0f);
  medalImg->SetPosition(Lerp(keyinitPos, finalPos->Position(), t) + offset * animCurv(t));
  medalImg->localPosition.z = 0;
  medalImg->size = Lerp(initSize, destSize, std::clamp(sizeCurv(t), 0.0f, 1.0f));
  medalImg->Scaled(1 + kSwell * animCurv(t));
  if (t < 1) return;
  EndFlight();
  PunchScale(*finalPos, Vec3(0.5f), 0.8f);
  PlaySound(Sound::CoinCollect, finalPos);
}

// The plates go with the list, so a key that is waiting or under way has nowhere left to start from.
void MedalAnimator::OnDisable() { EndFlight(); }

void MedalAnimator::EndFlight() {
  moveTobar = false;
  isMovementAvailable = false;
  SetActive(medalImg, false);
}

}  // namespace zest
