#include "services/plugins_id_setter.h"

#include "data/saved_values.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "engine/io/application.h"
#include "services/service_links.h"

namespace zest {
namespace {

/// At this count the main menu invites the player to sign in, and counts from 0 again.
constexpr int kPlaysBeforeInvitation = 4;

}  // namespace

void PluginsIdSetter::OnCreate() {
  if (!KeepOnlyFirst(Instance, *this)) {
    object().DestroyNow();
    return;
  }
  Application::KeepScreenAwake();
  packageURL = ServiceValue(ServiceSetting::kStoreUrl);
  privacyLink = ServiceValue(ServiceSetting::kPrivacyUrl);
  Prefs::SetString(SharedPreferences::GameTitle, "Zestwick");
  Prefs::SetString(SharedPreferences::packageURL, packageURL);
}

void PluginsIdSetter::NoteLeavingOrReturning() {
  if (Prefs::GetFloat(SharedPreferences::SOcountdown) != 0)
    SaveDate(SharedPreferences::ExitTimeCountDown, LocalNow());
  Prefs::SetFlag("FBPoupatStart", false);
  if (Prefs::GetInt("PlayCount") < kPlaysBeforeInvitation) Prefs::Add("PlayCount");
  Log::Info("Play Count: {}", Prefs::GetInt("PlayCount"));
}

}  // namespace zest
