// What the publisher can change after release: advertisements, prompts, the story, and a few links.
#pragma once

#include <string>

#include "data/formats/flat_list.h"

namespace zest {

struct RemoteSettings {
  int popupAds = 0;
  int pauseAds = 0;
  int gamelossAds = 0;
  int gameWinAds = 0;
  int rateCounter = 0;
  int SOcounter = 0;
  int removeAdsCounter = 0;
  std::string CanRate;
  std::string RewardedRateIos;
  std::string isstoryEnabled;
  std::string policyPopup;
  std::string emailPageLink;
  std::string ipLoockUpAddress;
  std::string contriesCodes;  ///< Joined by "+".

  /// A key that is absent, or a number that does not parse, takes its default.
  static RemoteSettings From(const FlatList& info);
  /// For a start without the info list: no advertisements, no prompts, no story.
  static RemoteSettings AfterFailedDownload();

  /// Into the preferences, where the rest of the game reads them.
  void Save() const;
};

}  // namespace zest
