// The countdown to the next life, which also gives the lives earned while the player was away.
#pragma once

#include <string>

#include "engine/draw/label.h"

namespace zest {

/// Writes to its object's label. Without one it only counts, as it does during a level.
class LIFESAddCounter : public Component {
 public:
  void ResetTimer();

 private:
  void OnEnable() override { startTimer = false; }
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnBackground() override;
  void OnForeground() override { startTimer = false; }

  /// Counts the time away; false if that filled all the lives.
  bool CheckPassedTime();
  /// Gives one life at most, however long the time.
  void TimeCount(float seconds);

  Ref<Label> text;
  float TotalTimeForRestLife = 600;  ///< Seconds for each life.
  bool startTimer = false;
};

/// The number of lives at the moment when its object's label is shown.
class Counter_ : public Component {
 private:
  void OnEnable() override { Show(); }
  void OnStart() override { Show(); }
  void Show();
};

}  // namespace zest
