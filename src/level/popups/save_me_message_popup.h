// The offer to forgive a lost customer, a trashed dish or a burnt one on a level that forbids it.
#pragma once

#include "engine/core/static.h"
#include "engine/draw/sprite.h"
#include "level/popups/rescue_offer.h"

namespace zest {

/// Whoever opens it sets `messageID` and stops the game first.
class SaveMeMessagePopup : public RescueOffer {
 public:
  enum Message { kNone = -1, kCustomerLeaving, kDishTrashed, kDishBurned };

  static inline Static<int> messageID{kNone};

  Ref<Image> iconObj;
  Ref<Label> titleTxt, discriptionTxt, bottomNoteTxt;

  void ContinueWithGems();
  /// Declines, which loses the level.
  void HideGameFinishMsg();

 private:
  void OnEnable() override;
};

}  // namespace zest
