/*
 * Counts the offer down in a coroutine, then closes its popup and has the map hide its button.
 * Each new value goes through SetTimer(), which keeps the saved time and both labels in step.
 */
#include "progression/offers/count_down_timer.h"

#include "data/text.h"
#include "progression/map/res_scene_controler.h"
#include "services/store/iap_handler.h"
#include "services/store/store_items.h"

namespace zest {

void sd::OnEnable() {
  // The written price stands in until one has been saved for this item.
  Tedt->text = Prefs::GetString(SharedPreferences::PricesForInapp[kSpecialOffer1Item], "29.99$");
}

void sd::BuyEO() {
  PlayClick();
  IapHandler::BuyItems(kSpecialOffer1Item);
  ClosePopup();
}

void CountDownTimer::OpenPopup() {
  sdd->object().SetActive(true);
  sdd->PlayClick();
}

void CountDownTimer::StartGame(float Timers) {
  Timer = Timers;
  Start(CountDown());
}

Routine CountDownTimer::CountDown() {
  while (Timer > 0) {
    SetTimer(Timer - 1);
    if (Timer > 1) co_await Seconds(1);
  }
  // Starting from 0.5 the loop ends at -0.5, and from 0 or less it never runs. Either way the
  // labels and the saved time finish at 0.
  SetTimer(0);
  sdd->ClosePopup();
  if (ResSceneControler::Instance) ResSceneControler::Instance->HideEOButon();
}

void CountDownTimer::SetTimer(float seconds) {
  Timer = seconds;
  Prefs::SetFloat(SharedPreferences::SOcountdown, Timer);
  TimerText->text = TT2->text = FormatCountdown(static_cast<int>(Timer), CountdownStyle::kUnpadded);
}

}  // namespace zest
