/*
 * Shows and flips two on/off switches, one for sounds and one for music. Each flip stores 0 or 100
 * in the preferences and gives the same level to the AudioController if there is one, so it takes
 * effect without a restart. The stored level is the only state: the popup keeps no flag of its own
 * and reads the preference to decide which way to flip.
 */
#include "data/sound/setting_popup.h"

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/basics.h"
#include "services/ads/ads_handler.h"

namespace zest {
namespace {

constexpr int kFullLevel = 100;

void ShowSwitch(Image& toggle, Image& bell, const std::string& icon, bool on, bool punch) {
  toggle.picture = on ? "ui/toggle-on" : "ui/toggle-off";
  // The picture for "off" is found by name, so "icons/sound" needs an "icons/sound-off" beside it.
  bell.picture = on ? icon : icon + "-off";
  if (punch) PunchScale(bell.object(), {0.3f, 0.3f, 1}, 1);
}

}  // namespace

void SettingPopup::OnCreate() {
  // Any level but 0 counts as on. There is no punch here, since the player has not touched a
  // switch yet.
  Prefs::GetInt(SharedPreferences::SoundLevel, kFullLevel) != 0 ? SoundOn(false) : SoundOff(false);
  Prefs::GetInt(SharedPreferences::MusicLevel, kFullLevel) != 0 ? MusicOn(false) : MusicOff(false);
}

void SettingPopup::SwitchSound(bool on, bool punch) {
  const int level = on ? kFullLevel : 0;
  ShowSwitch(*SoundToggle, *SoundBell, "icons/sound", on, punch);
  if (AudioController::Instance) AudioController::Instance->soundLevel = level;
  Prefs::SetInt(SharedPreferences::SoundLevel, level);
}

void SettingPopup::SwitchMusic(bool on, bool punch) {
  const int level = on ? kFullLevel : 0;
  ShowSwitch(*MusicToggle, *MusicBell, "icons/music", on, punch);
  if (AudioController::Instance) AudioController::Instance->SetBgMusicLevel(level);
  Prefs::SetInt(SharedPreferences::MusicLevel, level);
}

void SettingPopup::ChangeSoundLevel() {
  SwitchSound(Prefs::GetInt(SharedPreferences::SoundLevel) == 0, true);
}

void SettingPopup::ChangeMusicLevel() {
  SwitchMusic(Prefs::GetInt(SharedPreferences::MusicLevel) == 0, true);
}

void SettingPopup::CloseSettingsPopup() {
  PlayClick();
  Close(AdsHandler::ShowPopupsAds);
}

}  // namespace zest
