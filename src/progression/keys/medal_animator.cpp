#include "progression/keys/medal_animator.h"

#include <algorithm>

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
  timer += Time::Delta();
  const float t = std::min(timer / lerpTime, 1.0f);
  medalImg->SetPosition(Lerp(keyinitPos, finalPos->Position(), t) + offset * animCurv(t));
  medalImg->localPosition.z = 0;
  medalImg->size = Lerp(initSize, destSize, std::clamp(sizeCurv(t), 0.0f, 1.0f));
  if (t < 1) return;
  EndFlight();
  PunchScale(*finalPos, Vec3(0.5f), 0.8f);
}

// The plates go with the list, so a key that is waiting or under way has nowhere left to start from.
void MedalAnimator::OnDisable() { EndFlight(); }

void MedalAnimator::EndFlight() {
  moveTobar = false;
  isMovementAvailable = false;
  SetActive(medalImg, false);
}

}  // namespace zest
