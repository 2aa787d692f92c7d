// Fetches the newest settings and levels while the first loading screen is up. Whatever fails, the game
// starts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/formats/ip_data.h"
#include "data/game_data.h"
#include "data/lists/remote_settings.h"

namespace zest {

/// The index list names the info list, and the info list says which level lists have changed
/// (remote/README.md).
class PlistVOGControler : public Component {
 public:
  static inline Static<Ref<PlistVOGControler>> instance;
  /// The player is in a country that the info list wants free of advertisements.
  static inline Static<bool> blockAds;
  /// The version of each restaurant's level list, as the info list announces it.
  static inline Static<std::array<std::string, kRestaurantCount>> plistVersion;

 private:
  void OnCreate() override;
  void OnStart() override { GameData::SaveRestaurantNames(); }

  Routine GetVogUrlData(std::string url);
  Routine GetInfoPlistData();
  Routine DownloadGameDataPlists(int index);
  Routine CheckForAllDownload();
  Routine GetCountryCode();
  Routine CheckAdsBlockCountries();

  void SetInfoData(const FlatList& dictionary);
  static void SetPlistVersions(const FlatList& dictionary);
  void SetDefaultValues();
  void SetPrefValues();

  FlatList vogDictionary;
  RemoteSettings settings;
  std::array<std::string, kRestaurantCount> dfData;
  std::array<bool, kRestaurantCount> downloadCompleted{};
  std::vector<std::string> blockedCountries;
  IPData ipDat;
};

}  // namespace zest
