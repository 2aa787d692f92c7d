/*
 * Either answer saves that the popup has been displayed; the email button then opens a saved link
 * and leaves the popup open, while the refusal closes it.
 */
#include "level/popups/game_end_popup.h"

#include "data/shared_preferences.h"
#include "engine/io/application.h"
#include "engine/io/prefs.h"

namespace zest {

void GameEndPopup::EmailUs() {
  PlayClick();
  Prefs::SetFlag(SharedPreferences::EndGamePopupDisplayed, true);
  Application::OpenLink(Prefs::GetString(SharedPreferences::EmailPageLink));
}

void GameEndPopup::NothanksBtnPressed() {
  PlayClick();
  Prefs::SetFlag(SharedPreferences::EndGamePopupDisplayed, true);
  Close();
}

}  // namespace zest
