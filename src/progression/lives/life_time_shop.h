// The five hearts, the time until the next one, and something to buy while waiting.
#pragma once

#include <array>
#include <string_view>

#include "data/view/popup.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "progression/lives/init_script.h"

namespace zest {

class LifeTimeShop : public Popup {
 public:
  static constexpr std::string_view kBuyButton = "BuyLife01";
  static constexpr int kStoreItem = 10;

  LifeTimeShop() : Popup({"LifeStorePopupClose", 1, Clock::kGame, Then::kDestroy}) {}

  Ref<Button> fiveLife;  ///< The purchase.
  Ref<Button> refillBtn;
  std::array<Ref<Image>, InitScript::CapOfLife> Heart;
  Picture HeartOn, HeartOff;
  Ref<Label> lifeTimeTxt;

  /// Any button but the purchase closes the shop.
  void OnPopupButtons(std::string_view BtnName);
  void OnInfoButtons(int InfoID);

 private:
  void OnEnable() override { Refresh(); }
  void OnFrame() override { Refresh(); }
  void Refresh();
  void ShowHearts();
};

}  // namespace zest
