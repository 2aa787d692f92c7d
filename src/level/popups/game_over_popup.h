// The popup of a level that was lost. Every third loss sends the player to the kitchen upgrades.
#pragma once

#include "engine/core/static.h"
#include "engine/widgets/button.h"
#include "level/popups/result_popup.h"

namespace zest {

class GameOverPopup : public ResultPopup {
 public:
  /// The player was sent back to the map, which then makes no special offer.
  static inline Static<bool> FromGameOverPanel;
  /// The map opens the kitchen upgrades when it next starts.
  static inline Static<bool> OpenKitchenUpgrade;

  Ref<Button> KitchenUpgradeBtn;
  Ref<Label> replayTxt;
  Ref<Object> hintPlace;  ///< For the tutorial's word on upgrades, clear of every button.

  void OnReplayBtn();
  void OnUpgradeBtn();
  /// Back to the map.
  void OnContinueBtn();
  void FreeGemsBtnPressed();
  void FreeCoinsBtnPressed();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  Routine HintAtUpgrades();

  int count = 0;  ///< Which loss this is, since the player was last sent to the upgrades.
};

/// Handlers for any screen that follows a loss.
class GameOverButtonControl : public Component {
 public:
  void FreeGemsBtn();
  void FreeCoinsBtn();
  void RateBtn();
  void ShopButton();
};

}  // namespace zest
