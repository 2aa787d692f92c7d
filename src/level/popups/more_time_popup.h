// The offer of thirty more seconds when the clock runs out with the target unmet.
#pragma once

#include <string_view>

#include "level/popups/rescue_offer.h"

namespace zest {

/// The level's clock stops the game when it opens this.
class MoreTimePopup : public RescueOffer {
 public:
  static constexpr int kExtraSeconds = 30;

  MoreTimePopup() : RescueOffer({"MoreTimePopupClose", 0.867f}) {}

  /// A name that starts with "AddTime" buys; any other declines, which ends the level.
  void OnAddTimePopupButtons(std::string_view BtnName);

 private:
  void OnEnable() override;
};

}  // namespace zest
