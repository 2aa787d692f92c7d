// The price on a button of the store.
#pragma once

#include "engine/core/component.h"

namespace zest {

/// Fills in the Label of its own object.
class SetInappPrices : public Component {
 public:
  static constexpr int kFree = -1;

  SetInappPrices(int inappNum, bool isBoosters) : inappNum(inappNum), isBoosters(isBoosters) {}

 private:
  void OnStart() override;

  int inappNum;  ///< A booster, a store item or kFree.
  bool isBoosters;
};

}  // namespace zest
