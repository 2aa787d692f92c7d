// A short explanation, on the topic that the preference "InfoPopupID" names (counted from 1).
#pragma once

#include <vector>

#include "data/view/popup.h"

namespace zest {

class InfoPopup : public Popup {
 public:
  InfoPopup() : Popup({"infoLifePopupClose", 0.45f, Clock::kReal, Then::kDestroy}) {}

  std::vector<Ref<Object>> infoPanel;  ///< One for each topic.

  void OnCrossButton();

 private:
  void OnEnable() override;
};

}  // namespace zest
