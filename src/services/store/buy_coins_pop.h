// Tells the player that coins, gems or boosters have run out, and leads to the store.
#pragma once

#include "data/view/popup.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"

namespace zest {

/// The template "NotEnoughPopUp". Its kind is the store's tab: 0 coins, 1 gems, 2 boosters.
class BuyCoinsPop : public Popup {
 public:
  /// Creates it and calls SetThisPopup.
  static void Open(Object& parent, int kind);

  BuyCoinsPop() : Popup({"BuyCoinPopupClose", 0.8f, Clock::kReal, Then::kDestroy}) {}

  Ref<Label> discpTxt;
  Ref<Image> goods;
  Ref<Button> storeBtn;
  Ref<Button> crossBtn;

  /// A lack of boosters also stops the level until the popup is gone.
  void SetThisPopup(int val);
  void OnOKBtn();
  void OnCloseBtn();
  void PlayBtnSound() { PlayClick(); }

 private:
  Routine ActiveStore();
  void HideThis();
  bool StopsTheLevel() const;

  int openedPopup = 0;
};

}  // namespace zest
