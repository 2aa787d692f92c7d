// The desktop's stand-in for the app store's till: a sheet on which everything is free.
#pragma once

#include "services/store/purchase_service.h"

namespace zest {

class TestPurchases : public PurchaseService {
 public:
  bool fails = false;  ///< The payment is refused once the player has agreed to it.

  std::string PriceOf(int item) const override;
  void Purchase(int item, std::function<void(Outcome)> answer) override;
};

}  // namespace zest
