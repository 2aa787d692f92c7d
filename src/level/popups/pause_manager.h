// Pausing a level, and going on with it or leaving it. A level that has ended has nothing left to pause.
#pragma once

#include "data/view/popup.h"
#include "engine/core/static.h"

namespace zest {

class PauseManager : public Component {
 public:
  static inline const Popup::Closing kPopupClosing{"PausePoupClose", 0.867f};
  /// Empty outside a level.
  static inline Static<Ref<PauseManager>> Instance;

  bool isPaused = false;
  Ref<Object> pausePlane;      ///< An optional cover, shown while the game is paused.
  Ref<Object> pausePopUp;      ///< Carries a Popup.
  Ref<Object> LooseLifePopup;  ///< Asks before a level is left at the cost of a life.

  /// Does nothing once the level has ended, for its result is then on the way.
  void PauseGame();
  /// No advertisement, no count, and the sound stays on.
  void PauseGameForTutorial();
  // The pause popup's buttons. They, and its boosters, do nothing once the level has ended.
  /// Resumes.
  void CrossPressed();
  void QuitPressed();
  /// The popup is open over a level that has ended: the pause came in the very frame of the end. It then
  /// closes by itself, and the level's result follows.
  bool IsOverEndedLevel() const;
  /// Straight to the map, without the loading screen.
  void LeaveLevel();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ClosePausePopup();
  void UnPauseGame();
};

}  // namespace zest
