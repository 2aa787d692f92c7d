// The flight of a newly won key from its level's plate to the key bar.
#pragma once

#include <functional>

#include "engine/basics.h"

namespace zest {

class MedalAnimator : public Component {
 public:
  static inline Static<bool> moveTobar;            ///< The flight is under way.
  static inline Static<bool> isMovementAvailable;  ///< A key is waiting to fly.

  Ref<Object> medalImg;
  Ref<Object> finalPos;
  float lerpTime = 1;
  /// How far the flight bows out of the straight line, in world units, where `animCurv` is 1.
  Vec3 offset{0};
  /// Both are asked for a moment from 0 to 1.
  std::function<float(float)> animCurv;
  std::function<float(float)> sizeCurv;

  void SetMoveTarget(Object& btnMedalIcon);
  void SetInitialSettings();

 private:
  void OnFrame() override;
  void OnDisable() override;
  void MoveMedalToDestination();
  void EndFlight();

  Ref<Object> medalBtnPos;
  Vec3 keyinitPos{0};
  Vec2 initSize{0};
  Vec2 destSize{0};
  float timer = 0;
};

}  // namespace zest
