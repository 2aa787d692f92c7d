/*
 * On every enable, switches on the panel that the stored topic selects and switches off the rest;
 * an unmatched topic shows none.
 */
#include "data/view/info_popup.h"

#include "data/shared_preferences.h"
#include "engine/io/prefs.h"

namespace zest {

void InfoPopup::OnEnable() {
  const int topic = Prefs::GetInt(SharedPreferences::InfoPopupID, 1);
  int number = 1;
  for (const Ref<Object> panel : infoPanel) panel->SetActive(number++ == topic);
}

void InfoPopup::OnCrossButton() {
  PlayClick();
  Close();
}

}  // namespace zest
