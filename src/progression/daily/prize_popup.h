// A prize of gems, boosters and hours of unlimited lives, and the popup that hands it over.
#pragma once

#include "data/view/popup.h"
#include "engine/draw/label.h"
#include "progression/daily/prize.h"

namespace zest {

/// Shows those of its three parts that a prize has.
class PrizeDisplay : public Component {
 public:
  Ref<Object> gemObj, BoosterObj, lifeObj;
  Ref<Label> gemTxt, boosterTxt, lifeTxt;

  void Show(const Prize& prize);
};

/// The prize is paid when it is shown, so leaving without the OK button loses nothing.
class PrizePopup : public Popup {
 public:
  PrizePopup() : Popup({.seconds = 0.25f}) {}

  Ref<PrizeDisplay> display;

  void OkBtnPressed();

 protected:
  /// Whatever else this frame writes is saved along with it.
  void Pay(const Prize& prize);

 private:
  static void AddGems(int gems);
  static void AddBooster(int amount);
  static void AddLife(double hours);
};

/// The gift on the map for coming back on a new day.
class ReturnerReward : public PrizePopup {
 private:
  void OnStart() override { GetReturnersReward(); }
  void GetReturnersReward();
};

}  // namespace zest
