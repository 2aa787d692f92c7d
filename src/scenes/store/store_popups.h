// The small popups around the store and the rewarded videos.
#pragma once

namespace zest {

/// "Store", "NotEnoughPopUp", "BuyGemsPopup", "NoAdsAwailable" and "DoubleRewardPopup".
void RegisterStoreTemplates();

}  // namespace zest
