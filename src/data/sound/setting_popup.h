// The settings: a switch for the music and one for the sounds.
#pragma once

#include "data/view/popup.h"
#include "engine/draw/sprite.h"

namespace zest {

class SettingPopup : public Popup {
 public:
  SettingPopup() : Popup({"PopUpClose", 0.8f, Clock::kGame}) {}

  Ref<Image> MusicToggle, SoundToggle;
  Ref<Image> MusicBell, SoundBell;

  // With `punch` the icon jumps.
  void SoundOn(bool punch) { SwitchSound(true, punch); }
  void SoundOff(bool punch) { SwitchSound(false, punch); }
  void MusicOn(bool punch) { SwitchMusic(true, punch); }
  void MusicOff(bool punch) { SwitchMusic(false, punch); }

  void ChangeSoundLevel();
  void ChangeMusicLevel();
  void CloseSettingsPopup();

 private:
  void OnCreate() override;
  void SwitchSound(bool on, bool punch);
  void SwitchMusic(bool on, bool punch);
};

}  // namespace zest
