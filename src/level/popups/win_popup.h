// The popup of a level that was won: its stars, targets and rewards, and the way to the next level.
#pragma once

#include "level/display/target_slots.h"
#include "level/popups/result_popup.h"

namespace zest {

class WinPopup : public ResultPopup {
 public:
  TargetSlots targets;
  Ref<Object> starsParent;  ///< Its three children light up from the last to the first.
  Ref<Label> starText;
  Ref<Label> MedalCount;
  Ref<Object> recipeTag;
  Ref<Label> recipeUnlockTxt;

  void OnNextBtn();
  void ReplayPressed();
  void OnCrossBtn();

  /// Whether the map has something to show, or nothing is open, after this global level.
  static bool GetCanReturn(int levelNum);

 private:
  void OnEnable() override;
  void ShowRecipeProgress();
  void ShowTargets();
  void ShowStars();

  /// The chosen level has moved on from the one that was won; Replay moves it back.
  bool calculatedNextLevel = false;
};

/// A developer's button that wins at once. It removes itself, so a player never meets it.
class DebugWinHandler : public Component {
 private:
  void OnCreate() override {
    object().SetActive(false);
    object().Destroy();
  }
};

}  // namespace zest
