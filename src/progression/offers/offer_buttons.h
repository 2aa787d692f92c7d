// The buttons of the two special offers, each of which can be bought once.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/widgets/button.h"

namespace zest {

/// Put it on the popup that shows them: its waits for a purchase end when that is hidden.
class OfferButtons : public Component {
 public:
  Ref<Button> sO1Btn, sO2Btn;
  std::function<void()> onBought;

  void BuySpecialOffer1();
  void BuySpecialOffer2();

 private:
  void OnEnable() override { DisableSpecialOfferBtns(); }
  void DisableSpecialOfferBtns();
  Routine Buy(int item, std::string_view purchasedFlag);
};

}  // namespace zest
