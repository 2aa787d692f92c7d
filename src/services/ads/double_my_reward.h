// Says what a video has paid, and offers a second one that pays twice as much.
#pragma once

#include <string_view>

#include "data/view/popup.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"

namespace zest {

/// The template "DoubleRewardPopup".
class DoubleMyReward : public Popup {
 public:
  DoubleMyReward() : Popup({"CloseDRpopup", 0.333f, Clock::kReal, Then::kDestroy}) {}

  Ref<Object> coinRewardObj, gemRewardObj, lifeRewardObj;
  Ref<Label> coinAmount, gemAmount, lifeAmount;
  Ref<Label> TopDiscriptionTxt;
  Ref<Button> dRbtn;

  void SetDiscriptioTxt(std::string_view rewardType, int coin, int gem, int life);
  void ShowVideoAd();
  void ClosePopup();

 private:
  void OnEnable() override;
  Routine DisableDoubleBtn();
  void DistroyThisPopup() { Close(); }
};

}  // namespace zest
