// Reports what players do, one call for each event.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/static.h"

namespace zest {

/// The operations may be called at any time: without a logger, or before the analytics service is
/// initialised, they do nothing. Codes count from 1 in the order given, levels from 1; an unknown code is
/// sent, not refused.
class TrackAnalytics : public Component {
 public:
  static inline Static<Ref<TrackAnalytics>> Instance;

  static void FBAnalyticsFbLogin(bool isLogin);
  static void FBAnalyticsDebug(std::string_view message);
  static void FBAnalyticsAchievement(std::string_view achivementName);
  static void FBAnalyticsKitchenUpgrade(int resId, int levelId, int coinSpend, int itemId, int itemUpgrade,
                                        bool isFullyUpgraded);
  /// `status` is "Game_Win" or "Game_Lose".
  static void FBAnalyticsGameOver(std::string_view status, int resID, int levelId, int stars, int coinsGained,
                                  bool alreadyPlayed, bool madelObtained);
  /// `type`: coins, gems, remove ads, pack, special offer. Here alone `level` counts from 0.
  static void FBAnalyticsIAP(int type, int level, int coins, int Gems, int iapId);
  /// `actionNum`: submit, later, e-mail, no thanks. `type`: rewarded, simple.
  static void FBAnalyticsRate(int actionNum, int type, int rateStars);
  /// `actionNum`: bought, closed.
  static void FBAnalyticsMoreCustomer(int actionNum);
  /// `adPlacement`: popup, pause, loss, win, rewarded, promotion. `adsName`: the network, 0 for none.
  /// `status`: main, backup, none.
  static void FBAnalyticsAdsInfo(int adPlacement, int adsName, int status);
  /// `actionNum`: bought with gems, watched a video.
  static void FBAnalyticsLifePopup(int actionNum);
  /// `boosterType`: its index in `BoosterCount` plus 1. `actionNum`: bought, used.
  static void FBAnalyticsBooster(int boosterType, int actionNum, int levelnum);
  /// `actionNum`: bought, closed.
  static void FBAnalyticsAddTime(int actionNum, int levelId);
  /// `actionNum`: continued, left.
  static void FBAnalyticsPause(int actionNum, int levelId);
  static void FBAnalyticsLikeBtn();
  /// `actionNum`: bought, closed. `message`: lost customer, trashed dish, burnt dish.
  static void FBAnalyticsSaveMe(int actionNum, int message);
  /// `actionNum`: find the key, buy keys, restaurant unlocked.
  static void FBAnalyticsMissingKey(int actionNum, int keys, std::string_view startEndPoint = {});
  static void FBAnalyticsDailyReward(int day);
  /// `reason`: more time, more customers, booster, save me, keys.
  static void FBAnalyticsGemsUsage(int reason, int gemsSpend, int res, int level, int highestunlocklevel);
  static void FBAnalyticsQuitGame(std::string_view quiteScreen, int coins, int gems, int remainingLife,
                                  int highestUnlockedLevel, int level, int res);

 private:
  void OnCreate() override;
};

}  // namespace zest
