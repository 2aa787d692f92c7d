#include "progression/lives/loose_life.h"

#include "engine/core/time.h"
#include "level/popups/pause_manager.h"
#include "progression/lives/init_script.h"

namespace zest {

void LooseLife::OKButtonPressed() {
  object().takesPresses = false;  // Two clicks may fall into one frame, and the scene only changes after it.
  Time::SetScale(1);
  PlayClick();
  if (InitScript::Instance) InitScript::Instance->SpendLife(1);
  PauseManager::Instance->isPaused = false;
  PauseManager::Instance->LeaveLevel();
}

void LooseLife::CrossPressed() {
  PlayClick();
  Close([] { PauseManager::Instance->pausePopUp->SetActive(true); });
}

}  // namespace zest
