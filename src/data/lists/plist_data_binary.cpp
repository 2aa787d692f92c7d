/*
 * Chooses each restaurant's level record from three sources in falling order of preference: the
 * text just downloaded, the cache file of an earlier download, and the built-in list.
 * SetDataDictionary makes the choice, and a path that ends with a full record sets that
 * restaurant's completion flag. A coroutine waits for all the flags and then sets isDataSet.
 * OnCreate has to run first, since it finds the built-in files and sets the first flags.
 */
#include "data/lists/plist_data_binary.h"

#include "data/lists/plist_binary_handler.h"
#include "data/lists/plist_vog_controler.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "services/analytics/track_analytics.h"

namespace zest {
namespace {

std::string CacheName(int restaurant) {
  return fmt::format("{}{}", restaurant, PlistDataBinary::gameDataFileName);
}

void Report(std::string_view message, int restaurant) {
  TrackAnalytics::FBAnalyticsDebug(fmt::format("{}{}", message, restaurant));
}

}  // namespace

void PlistDataBinary::OnCreate() {
  if (!instance) instance = this;
  defaultDataFiles = Resources::List("levels/PlistBackupFiles");
  // A restaurant without levels counts as complete from the start. SetDataDictionary skips it, so
  // DidFinishedLoadingData would otherwise wait for it forever.
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    listingDataComplet[restaurant] = LevelCountOf(restaurant) == 0;
  }
}

const PlistRawBinaryVar& PlistDataBinary::RecordOf(int restaurant) {
  static const PlistRawBinaryVar kEmpty;
  return instance ? instance->pldvar.at(restaurant) : kEmpty;
}

std::string PlistDataBinary::StoredVersion(int restaurant) {
  return Prefs::GetString(SharedPreferences::PlistVersion.at(restaurant), PlistRawBinaryVar::kNoVersion);
}

void PlistDataBinary::SetDataDictionary(const ByRestaurant<std::string>& dfdata) {
  Start(DidFinishedLoadingData());
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    pldvar[restaurant] = {};
    Log::Error("aagy ");
    if (LevelCountOf(restaurant) == 0) continue;

    // Empty text and text that does not parse both end as nullopt, and so fall back to the saved
    // data.
    const auto dictionary =
        dfdata[restaurant].empty() ? std::nullopt : ManipulateXMLString(dfdata[restaurant]);
    if (dictionary) {
      UseDownload(*dictionary, restaurant);
    } else {
      Log::Info(
          "data is not been loaded from plist because either its not downloaded or the downloaded plist is "
          "null ");
      LoadSavedData(restaurant);
      Report("loading save data. Plist not dowanloaded for res: ", restaurant);
    }
  }
}

// Returns the record even when keys are missing, and then leaves the completion flag as it was.
// The callers have to check: UseDownload looks at the version, LoadDefaultData at the flag.
PlistRawBinaryVar PlistDataBinary::SetDataFromDictionary(const FlatList& dictionary, int resNum) {
  Log::Error("resname is {}", resNum);
  const LevelListReading reading = ReadLevelList(dictionary, LevelCountOf(resNum));
  if (reading.lastMissingKey) {
    Log::Error("Missing Data: {}", *reading.lastMissingKey);
    Report("We have missing data For restaurant number:- ", resNum);
  } else {
    listingDataComplet[resNum] = true;
  }
  return reading.record;
}

void PlistDataBinary::UseDownload(const FlatList& dictionary, int restaurant) {
  PlistRawBinaryVar& record = pldvar[restaurant] = SetDataFromDictionary(dictionary, restaurant);
  if (record.version == PlistRawBinaryVar::kIncomplete) {
    Log::Info("data is not loaded for data dictionary : {}", restaurant);
    LoadSavedData(restaurant);
    Report("Data was missing so leading saved data for res: ", restaurant);
    return;
  }
  // The announced version goes into the record before the write, so that the cache file and the
  // preference carry the same one.
  record.version = PlistVOGControler::plistVersion[restaurant];
  // After a failed write the stored version stays, so the next start downloads the list again.
  if (PlistBinaryHandler::SavePlistBinary(record, CacheName(restaurant))) {
    Prefs::SetString(SharedPreferences::PlistVersion[restaurant], record.version);
  }
}

void PlistDataBinary::LoadSavedData(int restaurant) {
  if (StoredVersion(restaurant) == PlistRawBinaryVar::kNoVersion) {
    Log::Info("version is 0.0 so loading default data");
    LoadDefaultData(restaurant);
    Report("Version is  Zero means no file is saved Loading Default for res: ", restaurant);
    return;
  }
  const auto saved = PlistBinaryHandler::LoadPlistBinary(CacheName(restaurant));
  // A cache file that reads well is still refused if its record is not complete for the
  // restaurant's present level count.
  if (!saved || !IsComplete(saved->plstDatVar, LevelCountOf(restaurant))) {
    Log::Info("no data is saved here so loading default data");
    LoadDefaultData(restaurant);
    Report("no data is saved so loading default data for res: ", restaurant);
    return;
  }
  Log::Info("saved data is loading");
  pldvar[restaurant] = saved->plstDatVar;
  listingDataComplet[restaurant] = true;
}

void PlistDataBinary::LoadDefaultData(int restaurant) {
  const std::string text = Resources::ReadText(defaultDataFiles.at(restaurant)).value_or("");
  // A resource that cannot be read or parsed becomes an empty list here, and the flag is checked
  // after the reading.
  pldvar[restaurant] = SetDataFromDictionary(ManipulateXMLString(text).value_or(FlatList{}), restaurant);
  // From now on LoadSavedData passes over the cache file, until a later download is stored.
  Prefs::SetString(SharedPreferences::PlistVersion[restaurant], PlistRawBinaryVar::kNoVersion);
  if (!listingDataComplet[restaurant]) Log::Fault("Incomplete level list: " + defaultDataFiles[restaurant]);
}

Routine PlistDataBinary::DidFinishedLoadingData() {
  // By reference, because the lambda has to see the flag change; a copy would keep its first
  // value.
  for (const bool& isComplete : listingDataComplet) {
    Log::Info("loading data");
    co_await Until([&] { return isComplete; });
    Log::Info("don loading data");
  }
  isDataSet = true;
}

}  // namespace zest
