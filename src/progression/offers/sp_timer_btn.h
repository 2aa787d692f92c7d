// The 24 hours for which the map shows the special offers' button. They also pass while the player is away.
#pragma once

#include "data/date_text.h"
#include "engine/core/object.h"
#include "engine/core/static.h"
#include "engine/draw/label.h"

namespace zest {

/// Loads and saves the time that is left. Its object stays active, whatever becomes of the button.
class SpTimerBtnScript : public Component {
 public:
  /// Seconds; from 0 or less the next count begins a new day. A float this large would round every frame.
  static inline Static<double> RestLifeTimer;
  static inline Static<DateTime> DateOfExit{kZeroDate};

 private:
  void OnCreate() override;
  void OnDisable() override { Store(); }
  void OnBackground() override { Store(); }
  static void Store();
};

/// Counts down on its object's label.
class SpTimerBtn : public Component {
 public:
  static constexpr float TotalTimeForRestLife = 86400;

  Ref<Object> SpTimer;  ///< Hidden when the time is up.

  static void ResetTimer() { SpTimerBtnScript::RestLifeTimer = TotalTimeForRestLife; }

 private:
  void OnEnable() override { startTimer = false; }
  void OnFrame() override;
  void OnDisable() override { MarkExit(); }
  void OnBackground() override { MarkExit(); }
  void OnForeground() override { startTimer = false; }

  static void MarkExit();
  /// Counts the time away; false if that ran the time out. After more than a whole day a new one begins.
  bool CheckPassedTime();
  void TimeCount(float seconds);

  bool startTimer = false;
};

}  // namespace zest
