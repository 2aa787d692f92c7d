// The offer of three more customers when the last one has gone with the target unmet.
#pragma once

#include "engine/core/static.h"
#include "level/popups/rescue_offer.h"

namespace zest {

class OutOfCustomers : public RescueOffer {
 public:
  /// Customers take their orders from the level's three extra ones.
  static inline Static<bool> canUseExtraCustomersOrder;

  OutOfCustomers() : RescueOffer({"BuyCustomerPopupClose", 0.667f}) {}

  void onOkBtn();
  /// Declines, which ends the level.
  void onCloseBtn();

 private:
  void OnCreate() override { canUseExtraCustomersOrder = false; }
  void OnEnable() override;
  void Answer(int action);
};

}  // namespace zest
