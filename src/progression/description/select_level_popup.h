// Describes the chosen level (its targets, time and customers) and starts it.
#pragma once

#include "data/view/popup.h"
#include "engine/core/static.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "level/display/target_slots.h"

namespace zest {

/// Each opening generates the level anew.
class SelectLevelPopup : public Popup {
 public:
  /// The one created last.
  static inline Static<Ref<SelectLevelPopup>> instance;
  /// The opening animation is over. MedalDishes waits for that, and clears it again.
  static inline Static<bool> AnimationEnd;

  SelectLevelPopup() : Popup({"LevelScelectPopupClose", 1.167f}) {}

  TargetSlots targets;
  Ref<Label> timeTxt, customersTxt, LevelText, modeTxt;
  Ref<Button> UpgradeBtn;
  Ref<Object> TimeToUpgrade;        ///< A hint beside the upgrade button.
  Ref<Object> KitchenUpgradePopup;  ///< The map has its own; elsewhere one is made when it is asked for.

  /// For the generator, once the level is ready.
  void SetTarget();
  void FinishAnimating() { AnimationEnd = true; }

  void ConfirmStartButtonPressed();
  void OnUpgradeBtn();
  void OnCloseBtn();

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnFrame() override;
  Routine LoadLevelData();
  Routine ShowSelectLevelTut();
  /// Fills the next slot. Only a main target has an amount.
  void UpdateTargetImg(bool isMainTarget, Picture targetImg, int amount);
};

}  // namespace zest
