/*
 * Turns the info list into settings by way of two tables, one for numbers and one for texts. Each
 * row ties a key to a field, two defaults and a preference, and reading, failure defaults and
 * saving all loop over the same rows. A new row is therefore picked up by all three, while the
 * links and the country codes are handled by hand.
 */
#include "data/lists/remote_settings.h"

#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/io/prefs.h"
#include "services/service_links.h"

namespace zest {
namespace {

// Field and Value differ for texts: the field is a std::string, while the defaults are
// string_views, which lets the table be constexpr.
template <class Field, class Value>
struct Setting {
  std::string_view infoKey;
  Field RemoteSettings::*field;
  Value whenAbsent;
  Value afterFailure;
  std::string_view preference;
};

// For "rateCounter", an info list without the key gives 9, and a start without the info list gives
// 5.
constexpr Setting<int, int> kNumbers[] = {
    {"Show_Popup_Ads", &RemoteSettings::popupAds, 1, 0, SharedPreferences::CanShowPopupAds},
    {"Show_Pause_Ads", &RemoteSettings::pauseAds, 1, 0, SharedPreferences::CanShowPauseAds},
    {"Show_GameOver_Ads", &RemoteSettings::gamelossAds, 1, 0, SharedPreferences::CanShowGameLossAds},
    {"Show_GameWin_Ads", &RemoteSettings::gameWinAds, 1, 0, SharedPreferences::CanShowGameWinAds},
    {"rateCounter", &RemoteSettings::rateCounter, 9, 5, SharedPreferences::RateCounter},
    {"SOcounter", &RemoteSettings::SOcounter, 10, 10, SharedPreferences::SOcounter},
    {"AdsPopUpCounter", &RemoteSettings::removeAdsCounter, 5, 10, SharedPreferences::AdsCounter},
};

constexpr Setting<std::string, std::string_view> kSwitches[] = {
    {"CanRate_", &RemoteSettings::CanRate, "YES", "NO", SharedPreferences::CanRate},
    {"IsStoryEnabled", &RemoteSettings::isstoryEnabled, "NO", "NO", SharedPreferences::IsStoryEnabled},
    {"Policypop", &RemoteSettings::policyPopup, "YES", "NO", SharedPreferences::ShowPolicyPopup},
    {"Rewarded_Rate_IOS", &RemoteSettings::RewardedRateIos, "NO", "NO", SharedPreferences::Rewarded_Rate_Ios},
};

}  // namespace

RemoteSettings RemoteSettings::From(const FlatList& info) {
  RemoteSettings settings;
  for (const auto& row : kNumbers)
    settings.*row.field = ParseInt(ValueOr(info, row.infoKey, "")).value_or(row.whenAbsent);
  for (const auto& row : kSwitches) settings.*row.field = ValueOr(info, row.infoKey, row.whenAbsent);
  settings.emailPageLink = ValueOr(info, "EmailPageLink", ServiceValue(ServiceSetting::kFeedbackUrl));
  settings.ipLoockUpAddress = ValueOr(info, "IpLookupAddress", ServiceValue(ServiceSetting::kCountryUrl));
  settings.contriesCodes = ValueOr(info, "BlockedCountries", "IN+PK");
  return settings;
}

RemoteSettings RemoteSettings::AfterFailedDownload() {
  // The empty list supplies the links and country codes, which have no row; the loops then
  // overwrite everything that has one.
  RemoteSettings settings = From({});
  for (const auto& row : kNumbers) settings.*row.field = row.afterFailure;
  for (const auto& row : kSwitches) settings.*row.field = row.afterFailure;
  return settings;
}

// The lookup address and the country codes are not stored; PlistVOGControler takes them from its
// own settings object.
void RemoteSettings::Save() const {
  for (const auto& row : kNumbers) Prefs::SetInt(row.preference, this->*row.field);
  for (const auto& row : kSwitches) Prefs::SetString(row.preference, this->*row.field);
  Prefs::SetString(SharedPreferences::EmailPageLink, emailPageLink);
}

}  // namespace zest
