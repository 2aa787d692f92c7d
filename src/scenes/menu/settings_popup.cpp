/*
 * Builds the settings window around one SettingPopup and hands it both images of each switch. A
 * row is a single button that calls a member function of the popup, and one shared callback closes
 * the window from its frame and from the Done button.
 */
#include "scenes/menu/settings_popup.h"

#include "data/sound/setting_popup.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

struct Switch {
  Image& bell;
  Image& toggle;
};

/// The whole row is the button.
Switch AddSwitch(Object& window, SettingPopup& popup, const std::string& name, float y, Picture disc,
                 void (SettingPopup::*change)()) {
  Button& button =
      Kit::AddPictureButton(window, name + "Toggle", "ui/inset", {0, y}, {490, 116}, [&popup, change] {
        (popup.*change)();
        // The change goes first, so the click is asked for with the new setting already made.
        popup.PlayClick();
      });
  button.pressedScale = 0.98f;
  Object& row = button.object();
  Kit::AddIcon(row, disc, {-184, -1}, 92);
  Kit::AddLabel(row, name, {-24, 0}, {190, 56}, Kit::Aligned(Kit::Heading(38), Align::kLeft));
  // Both images start without a picture; BuildSettingsPopup passes them on to the popup.
  return {Kit::AddIcon(row, {}, {-184, 2}, 58), Kit::AddImage(row, {}, {158, 0})};
}

}  // namespace

void BuildSettingsPopup(Object& root) {
  auto& popup = root.Hidden().Add<SettingPopup>();
  const auto close = Call(popup, &SettingPopup::CloseSettingsPopup);
  Object& window = Kit::AddPopup(popup, {.title = "Settings", .size = {610, 450}, .onClose = close});

  const Switch music =
      AddSwitch(window, popup, "Music", 76, "ui/round-purple", &SettingPopup::ChangeMusicLevel);
  popup.MusicBell = music.bell;
  popup.MusicToggle = music.toggle;
  const Switch sound =
      AddSwitch(window, popup, "Sound", -56, "ui/round-orange", &SettingPopup::ChangeSoundLevel);
  popup.SoundBell = sound.bell;
  popup.SoundToggle = sound.toggle;
  Kit::AddButton(window, "DoneBtn", {.text = "Done", .at = Kit::Footer(window)}, close);
}

}  // namespace zest
