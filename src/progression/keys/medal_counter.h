// The map's key bar: the keys held and the keys that the next restaurant needs.
#pragma once

#include "engine/basics.h"

namespace zest {

/// Sits on the bar's Label.
class MedalCounter : public Component {
 public:
  void OnClickMadelBar();
  int TotalMedalsRequired() const;

 private:
  void OnEnable() override { Start(UpdateMadelCount()); }
  Routine UpdateMadelCount();

  int latestUnlockRes = 0;
  int keys = 0;
};

}  // namespace zest
