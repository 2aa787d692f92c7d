// The map's key bar: the keys held and the keys that the next restaurant needs.
#pragma once

#include "engine/basics.h"

namespace zest {

/// Sits on the bar's Label.
class MedalCounter : public Component {
 public:
  void OnClickMadelBar();
  void ShowInfoPopup();
  int TotalMedalsRequired() const;

 private:
  void OnEnable() override;
  void OnStart() override;
  Routine UpdateMadelCount();

  Ref<Object> infoPopup;
  Template gameFinishPopup;
  int latestUnlockRes = 0;
  int keys = 0;
};

}  // namespace zest
