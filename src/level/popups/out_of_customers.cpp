/*
 * Offers more customers for a free use or gems and passes the answer to the level. A purchase must
 * make the extra orders usable before the shared answer step runs, because that step calls the
 * level controller.
 */
#include "level/popups/out_of_customers.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "level/level_controller.h"
#include "services/analytics/track_analytics.h"

namespace zest {

void OutOfCustomers::OnEnable() {
  constexpr int kMoreCustomersBooster = 6;
  constexpr float kSecondsBeforeTheGameStops = 1;
  ShowBoosterPrice(SharedPreferences::MoreCustomersAmount, kMoreCustomersBooster);
  // Time runs on for a second before it stops; the callback in Answer sets it going again.
  After(kSecondsBeforeTheGameStops, [] { Time::SetScale(0); });
}

void OutOfCustomers::onOkBtn() {
  PlayClick();
  if (!Pay()) {
    Log::Info("U DONT HAVE GEMS");
    return;
  }
  canUseExtraCustomersOrder = true;
  Prefs::SetFlag(SharedPreferences::OutOfCustomersPurchased, true);
  Prefs::Add(SharedPreferences::AC_buyCustomer);
  Answer(kBought);
}

void OutOfCustomers::onCloseBtn() {
  PlayClick();
  Answer(kDeclined);
}

void OutOfCustomers::Answer(int action) {
  // Lowered first, so the flag is already down while the controller handles the answer.
  MainGameController::canShowOutOfCustomerPop = false;
  if (MainGameController::Instance) MainGameController::Instance->ShowOutOfCustomersPop();
  TrackAnalytics::FBAnalyticsMoreCustomer(action);
  Close([] { Time::SetScale(1); });
}

}  // namespace zest
