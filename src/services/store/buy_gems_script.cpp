/*
 * Sends the player to the gems tab or to a rewarded video, and closes the popup by way of
 * CloseBtnPressed.
 */
#include "services/store/buy_gems_script.h"

#include "engine/widgets/button.h"
#include "level/level_controller.h"
#include "services/ads/ads_handler.h"
#include "services/store/store_manager.h"

namespace zest {

void BuyGemsScript::BuyGemsBtnClicked() {
  // Only a level has this controller; elsewhere the store opens without it.
  if (MainGameController::Instance) MainGameController::Instance->OpenStore();
  StoreManager::Open(*object().parent(), StoreManager::kGemsTab);
  CloseBtnPressed();
}

void BuyGemsScript::WatchAdsBtnClicked() {
  // The popup stays open until the ads handler calls back, and then closes with the same click
  // sound as a press.
  AdsHandler::WatchVideoFor(AdsHandler::kGemReward, Call(*this, &BuyGemsScript::CloseBtnPressed));
}

void BuyGemsScript::CloseBtnPressed() {
  PlayClick();
  ClosingthisPopup();
}

}  // namespace zest
