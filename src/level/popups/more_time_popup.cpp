/*
 * Sells extra seconds for the running level or lets it end. Both answers are reported, and both
 * leave the restart of time to the popup's closing.
 */
#include "level/popups/more_time_popup.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "level/level_controller.h"
#include "progression/levels/new_level_popup.h"
#include "services/analytics/track_analytics.h"

namespace zest {

void MoreTimePopup::OnEnable() {
  constexpr int kMoreTimeBooster = 5;
  ShowBoosterPrice(SharedPreferences::MoreTimeAmount, kMoreTimeBooster);
}

void MoreTimePopup::OnAddTimePopupButtons(std::string_view BtnName) {
  PlayClick();
  const bool buys = BtnName.starts_with("AddTime");
  if (buys) {
    // Without payment the offer stays open, so the player can still decline.
    if (!Pay()) return;
    // Lengthens the whole level, not the seconds left: a length of 90 becomes 120.
    MainGameController::gameTimer.value() += kExtraSeconds;
    Prefs::Add(SharedPreferences::AC_buyTime);
  } else {
    MainGameController::gameIsFinished = true;
  }
  TrackAnalytics::FBAnalyticsAddTime(buys ? kBought : kDeclined, NewLevelPopup::levelNum + 1);
  Close([] { Time::SetScale(1); });
}

}  // namespace zest
