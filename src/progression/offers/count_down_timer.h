// The exclusive offer: one product, on sale for one hour of each day on which the player comes back.
#pragma once

#include "data/view/popup.h"
#include "engine/core/static.h"
#include "engine/draw/label.h"

namespace zest {

/// The offer's popup.
class sd : public Popup {
 public:
  sd() : Popup({"PopUpClose", 0.9f, Clock::kGame}) {}

  Ref<Label> Tedt;  ///< The price.

  /// Closes whether or not the purchase goes through.
  void BuyEO();
  void ClosePopup() { HidethisPopup(); }

 private:
  void OnEnable() override;
  void HidethisPopup() { Close(); }
};

/// Counts the hour down while the map is shown, and then takes the offer away.
class CountDownTimer : public Component {
 public:
  static inline Static<Ref<CountDownTimer>> instance;

  Ref<Label> TimerText, TT2;  ///< On the map's button, and in the popup.
  Ref<sd> sdd;

  void StartGame(float Timers);
  void OpenPopup();

 private:
  void OnCreate() override { instance = Ref(this); }
  Routine CountDown();
  void SetTimer(float seconds);

  float Timer = 0;
};

}  // namespace zest
