#include "services/prompts/privacy_policy_script.h"

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/io/application.h"
#include "engine/io/prefs.h"
#include "services/plugins_id_setter.h"

namespace zest {
namespace {

constexpr float kSecondsBeforeConsent = 0.56f;

}  // namespace

void PrivacyPolicyScript::OnCreate() {
  mmBgAnim->Play(kMenuHidden);
  startBtn->interactable = false;
  After(kSecondsBeforeConsent, [this] { canStartGame = startBtn->interactable = true; });
}

void PrivacyPolicyScript::OnEnable() {
  if (PluginsIdSetter::Instance) policyLink = PluginsIdSetter::Instance->privacyLink;
}

void PrivacyPolicyScript::PolicyLinkClicked() { Application::OpenLink(policyLink); }

void PrivacyPolicyScript::OkButtonPressed() {
  if (!canStartGame) return;
  mmBgAnim->Play(kMenuOpening);
  PlaySound(Sound::PlaySound, mmBgAnim->object());  // The popup will not last as long as the sound.
  Prefs::SetFlag(SharedPreferences::PolicyPopupApear, false);
  object().SetActive(false);
}

}  // namespace zest
