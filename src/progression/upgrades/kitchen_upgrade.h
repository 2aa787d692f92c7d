// The popup in which the chosen restaurant's kitchen is improved between levels.
#pragma once

#include "data/view/popup.h"
#include "engine/draw/label.h"

namespace zest {

/// The title and the way out; KitchenUpgradeItems is the panel inside.
class KitchenUpgrade : public Popup {
 public:
  static constexpr float kClosingSeconds = 0.667f;

  KitchenUpgrade() : Popup({"KitchenUpgradeClose", kClosingSeconds}) {}

  Ref<Label> titleText;

  void OnContinueButton();
  void CloseKitchenUpgrade();

 private:
  void OnEnable() override;
};

}  // namespace zest
