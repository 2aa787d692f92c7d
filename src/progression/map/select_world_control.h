// A restaurant on the map. A tap opens its levels or, while it is locked, says which keys are needed.
#pragma once

#include "engine/basics.h"
#include "engine/draw/picture.h"

namespace zest {

/// Its object is named by the restaurant's index and has an Image and an Animator.
class SelectWorldControl : public Component {
 public:
  static constexpr const char* kRestingState = "Normal";
  static constexpr const char* kPressedState = "worldBtnPressed";
  static constexpr const char* kReleasedState = "worldBtnRelease";
  static constexpr float kReleaseSeconds = 0.2f;

  static constexpr int kIndicatorChild = 0, kMarkerChild = 1, kDecorationChild = 2;

  void UnlockIt(Picture activeSprite);
  void EnableNewResIndicator();
  void OpenInfoPopup();

 private:
  void OnCreate() override;
  void OnPress() override;
  void OnRelease() override;
  void OnTap() override;
  Routine SelectCurrentRes();

  int restaurantNumber = 0;
  bool isThisUnlocked = false;
};

}  // namespace zest
