// What makes a waiting customer seem alive: a face that follows their patience, breathing, and a grumble.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace zest {

/// Drives the customer's animator by the triggers "PlayIdeal", "PlaySad", "PlayAngry" and "PlayCollect".
class CustomerAnimation : public Component {
 public:
  enum class AnimState { CollectOrder, Entered, Idle, Sad, Angry };

  // Shares of the full patience.
  static constexpr float kSadBelow = 0.5f;
  static constexpr float kAngryBelow = 0.2f;

  AnimState currentAnimState = AnimState::Entered;

  /// Looks pleased for a moment, then as before.
  void StartCollectOrderAnimation();
  /// Takes stock afresh, so that the face can also brighten.
  void CalmDown();

 private:
  void OnEnable() override;
  Routine StartCharAnimRutine();
  void FollowPatience();
  Routine LookPleased();
  void Fire(std::string_view trigger);

  AnimState lastAnimState = AnimState::Entered;  ///< To go back to after looking pleased.
  std::string_view finalTrigerString;
  RoutineId pleased = 0;
};

/// Swells and shrinks the figure, a step a frame.
class CharBreathing : public Component {
 public:
  Ref<Object> figure;
  float scaleRate = 0;  ///< Of its scale, each step.
  Vec3 minScale{1}, maxScale{1};

 private:
  void OnEnable() override { Start(mMain()); }
  Routine mMain();
  void ApplyScaleRate() { figure->localScale *= 1 + scaleRate; }
};

/// Grumbles, once a level, when patience runs low. It has an object of its own below the
/// customer, so that it cuts no line off.
class CustomerSoundsManager : public Component {
 public:
  std::string AngrySoundMan = "angry_man";
  std::string angrysoundwomen = "angry_woman";

 private:
  void OnFrame() override;

  bool callAngryOnes = false;
};

}  // namespace zest
