// Asks for a rating after a won level: a pleased player goes on to the store page, another to the feedback
// form.
#pragma once

#include <vector>

#include "data/view/popup.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"

namespace zest {

/// The template "Vog_RatePopUp".
class VOGPopup : public Popup {
 public:
  static constexpr int kMostStars = 5;

  VOGPopup() : Popup({"VogRatePopupClose", 0.567f, Clock::kReal, Then::kDestroy}) {}

  Ref<Label> vogTxt;
  std::vector<Ref<Image>> starsBtns;
  Ref<Button> submitBtn;
  Ref<Button> laterBtn;

  void SetStars(int starID);
  void OnRateUsPressed();
  void LaterBtnClicked();
  void NoThanksClicked();
  void EmailUs();

 private:
  void OnEnable() override;
  void Decline(int action);
  void CloseThis();

  bool isrewarded = false;
  int starsAmount = 0;
};

}  // namespace zest
