/*
 * Downloads in a chain: the index list gives the address of the info list, the info list gives the
 * settings and the level list versions, and then each restaurant's list gets its own coroutine.
 * Two more coroutines wait beside the chain. One hands the texts to PlistDataBinary once all
 * restaurants are marked as done, the other decides blockAds once the country and the blocked
 * countries are known. If the index or info list fails, SetDefaultValues marks all restaurants as
 * done, so that saved or built-in levels are used.
 */
#include "data/lists/plist_vog_controler.h"

#include <algorithm>

#include "data/lists/plist_data_binary.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/basics.h"
#include "engine/io/application.h"
#include "engine/io/web_request.h"
#include "progression/daily/game_time_manager.h"
#include "services/service_links.h"

namespace zest {
namespace {

// Keys of the index list: the info list's, and each restaurant's level list's.
constexpr std::string_view VOG = "71";
// In restaurant order: restaurant 0 has its link under "73", restaurant 8 under "81".
constexpr std::array<int, kRestaurantCount> plistVogNumbers = {73, 74, 75, 76, 77, 78, 79, 80, 81};

constexpr float kSettingsTimeoutSeconds = 5;
constexpr float kLevelsTimeoutSeconds = 10;
constexpr std::string_view kDownloadFailed = "--->> download Fail. <<---";
constexpr std::string_view kCountryWhenUnknown = "PK";
/// In lower case, so that it differs from every announced version and a first start downloads every list.
constexpr std::string_view kNeverStored = "v0.0";

// A failed request and a reply that does not parse give the same empty result, so callers need
// only one test.
std::optional<FlatList> ListIn(const WebRequest& request) {
  return request.Failed() ? std::nullopt : PlistDataBinary::ManipulateXMLString(request.text());
}

}  // namespace

void PlistVOGControler::OnCreate() {
  if (!KeepOnlyFirst(instance, *this)) return;
  Application::KeepScreenAwake();
  Start(GetVogUrlData(ServiceValue(ServiceSetting::kIndexUrl)));
  Start(CheckForAllDownload());
  Start(CheckAdsBlockCountries());
}

Routine PlistVOGControler::GetVogUrlData(std::string url) {
  const WebRequest request(url, kSettingsTimeoutSeconds);
  co_await request.Finished();
  if (const auto index = ListIn(request)) {
    vogDictionary = *index;
    Start(GetInfoPlistData());
  } else {
    Log::Info(request.error());
    Log::Info("failed to Getting vog url");
    SetDefaultValues();
  }
}

Routine PlistVOGControler::GetInfoPlistData() {
  const WebRequest request(ValueOr(vogDictionary, VOG, ""), kSettingsTimeoutSeconds);
  co_await request.Finished();
  const auto infoDictionary = ListIn(request);
  if (!infoDictionary) {
    Log::Info(kDownloadFailed);
    SetDefaultValues();
    co_return;
  }
  Log::Info("Final PLIST IS: \t{}", request.text());
  SetInfoData(*infoDictionary);
  // Has to come before the downloads start, because each compares its stored version with
  // plistVersion, and UseDownload later stores that value.
  SetPlistVersions(*infoDictionary);
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant)
    Start(DownloadGameDataPlists(restaurant));
}

Routine PlistVOGControler::DownloadGameDataPlists(int index) {
  const auto link = vogDictionary.find(std::to_string(plistVogNumbers[index]));
  if (Prefs::GetString(SharedPreferences::PlistVersion[index], kNeverStored) == plistVersion[index]) {
    Log::Info("File not download because versionis old.");
  } else if (link != vogDictionary.end()) {
    const WebRequest request(link->second, kLevelsTimeoutSeconds);
    co_await request.Finished();
    if (request.Failed()) {
      Log::Info(kDownloadFailed);
    } else {
      dfData[index] = request.text();
      Log::Info("{}- Final PLIST IS: \t{}", index, request.text());
    }
  }
  // Reached after a failure or without a link too, because CheckForAllDownload waits for all the
  // flags. The text then stays empty, which sends PlistDataBinary to its saved data.
  downloadCompleted[index] = true;
}

Routine PlistVOGControler::CheckForAllDownload() {
  co_await Until([this] { return std::ranges::count(downloadCompleted, false) == 0; });
  if (PlistDataBinary::instance) PlistDataBinary::instance->SetDataDictionary(dfData);
  dfData = {};
}

void PlistVOGControler::SetInfoData(const FlatList& dictionary) {
  settings = RemoteSettings::From(dictionary);
  SetPrefValues();
}

void PlistVOGControler::SetPlistVersions(const FlatList& dictionary) {
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    // Without a key the stored version stands in, so the comparison in DownloadGameDataPlists
    // finds them equal and skips the download. If nothing was ever stored, "V0.0" from here meets
    // "v0.0" there, and the list is fetched after all.
    plistVersion[restaurant] =
        ValueOr(dictionary, Key("R", restaurant), PlistDataBinary::StoredVersion(restaurant));
  }
}

void PlistVOGControler::SetDefaultValues() {
  downloadCompleted.fill(true);
  settings = RemoteSettings::AfterFailedDownload();
  SetPrefValues();
}

void PlistVOGControler::SetPrefValues() {
  settings.Save();
  blockedCountries = Split(settings.contriesCodes, '+');
  // "IN+PK" gives IN and PK. Empty parts must go, or a setting without countries could look like a
  // list with one entry.
  std::erase(blockedCountries, "");
  for (const std::string& country : blockedCountries) Log::Info("Blocked Countries for ads are: {}", country);
  if (blockedCountries.empty()) Log::Info("Blocked Countries not defined.");
  // Started only now, because the lookup address comes from the settings.
  Start(GetCountryCode());
}

Routine PlistVOGControler::GetCountryCode() {
  if (Prefs::Has(SharedPreferences::MyCountryCodeis)) {
    // The status is set by hand, since CheckAdsBlockCountries waits for success and no lookup is
    // made here.
    ipDat = {Prefs::GetString(SharedPreferences::MyCountryCodeis), std::string(IPData::kSuccess)};
    Log::Info("Setting the saved country to ipdat.");
    co_return;
  }
  const WebRequest request(settings.ipLoockUpAddress);
  co_await request.Finished();
  if (const auto country = request.Failed() ? std::nullopt : ReadCountryReply(request.text())) {
    ipDat = *country;
    Prefs::SetString(SharedPreferences::MyCountryCodeis, ipDat.countryCode);
    Log::Info("ipdat is {}", request.text());
  } else {
    // Not stored, so the next start asks again.
    ipDat = {std::string(kCountryWhenUnknown), std::string(IPData::kSuccess)};
    Log::Info("It was encountered with an error: {}", request.error());
  }
}

Routine PlistVOGControler::CheckAdsBlockCountries() {
  // With no blocked countries this wait does not end, and blockAds keeps its value. With the
  // default "IN+PK", an unknown country counts as "PK" and sets blockAds to true, unless the game
  // is being tested.
  co_await Until([this] { return ipDat.status == IPData::kSuccess && !blockedCountries.empty(); });
  blockAds = std::ranges::count(blockedCountries, ipDat.countryCode) > 0;
  if (GameTimeManager::IsTesting()) blockAds = false;
  Log::Info("Setting blocking to: {} for country: {}", blockAds.value(), ipDat.countryCode);
}

}  // namespace zest
