/*
 * Puts the save right before anything else, so that the scenes and services set up after it find
 * sound values. It then provides one implementation for each service interface the game looks up
 * through Service.
 */
#include "app/game.h"

#include "app/saved_game_repair.h"
#include "engine/io/application.h"
#include "platform/analytics_file.h"
#include "platform/notification_schedule.h"
#include "platform/system/desktop_notice.h"
#include "scenes/catalogue.h"
#include "scenes/stand_ins/house_ads.h"
#include "scenes/stand_ins/local_board.h"
#include "scenes/stand_ins/local_profile.h"
#include "scenes/stand_ins/review_sheet.h"
#include "scenes/stand_ins/test_purchases.h"

namespace zest {

void SetUpGame(Surroundings surroundings) {
  RepairSavedGame();
  RegisterScenesAndTemplates();
  Service<Analytics>::Provide(std::make_shared<AnalyticsFile>(Application::DataFolder()));
  Service<PurchaseService>::Provide(std::make_shared<TestPurchases>());
  Service<AdNetwork>::Provide(std::make_shared<HouseAds>());
  Service<SocialNetwork>::Provide(std::make_shared<LocalProfile>());
  Service<LeaderboardService>::Provide(std::make_shared<LocalBoard>());
  Service<ReviewService>::Provide(std::make_shared<ReviewSheet>());
  // A desktop run passes a function that shows notices. A headless one passes null, which keeps
  // its services off the user's desktop.
  Service<Notifications>::Provide(std::make_shared<NotificationSchedule>(
      Application::DataFolder(), CurrentHost().device,
      surroundings == Surroundings::kDesktop ? ShowDesktopNotice : nullptr));
}

}  // namespace zest
