// The main menu: what greets the player there, and where its Play button leads.
#pragma once

#include "data/view/popup.h"

namespace zest {

class GameStartController : public Component {
 public:
  static inline const Popup::Closing kInvitationClosing{"fbpopupClose", 0.567f, Popup::Clock::kGame};

  Ref<Object> RemoveAdsBtn;
  Ref<Object> unlckResDbgBtn;  ///< The developer's buttons, which a player never sees.
  Ref<Object> settings;
  Ref<Object> dailyRewardPopup;
  Ref<Object> privacyPopup;
  Ref<Popup> fbStartPopup;  ///< The invitation to sign in to the social network.

  void PlayGameButton();
  void DailyRewardBtnPressed();
  void OpenSettingPopup();
  void BuyNoAds();
  void LikeBtnPressed();
  void CloseFBPopup();

  // For developers.
  /// Deletes the whole saved game.
  void ResetGameData();
  /// Each call opens one more restaurant, as if its levels had been played.
  void UnlockRestaurantsNow();

 private:
  void OnStart() override;
  void OnFrame() override;
  void PlayGame();
  void ShowPrivacyOrMarkInvitation();
  Routine EnableDailyReward();
  void PlayBtnSound();
};

}  // namespace zest
