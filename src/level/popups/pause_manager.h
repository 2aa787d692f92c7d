// Pausing a level, and going on with it or leaving it.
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

  void PauseGame();
  /// No advertisement, no count, and the sound stays on.
  void PauseGameForTutorial();
  /// Resumes.
  void CrossPressed();
  void QuitPressed();
  /// Straight to the map, without the loading screen.
  void LeaveLevel();

 private:
  void OnCreate() override;
  void ClosePausePopup();
  void UnPauseGame();
};

}  // namespace zest
