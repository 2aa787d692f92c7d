// The coins on the counter. They are already counted; a tap clears the seat for the next customer.
#pragma once

#include "engine/basics.h"

namespace zest {

class CollectCoins : public Component {
 public:
  int coinsID = 1;  ///< The seat, counted from 1.
  Template AnimSparkle;
  /// A coin that a tap sends flying, and the object under which it flies.
  Template flyingCoin;
  Ref<Object> flightPath;

  void Collect(const Template& sparkle);

 private:
  void OnPress() override;
};

}  // namespace zest
