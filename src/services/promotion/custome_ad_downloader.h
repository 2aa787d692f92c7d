// Learns which of the maker's other games to promote, and has the next one's picture ready.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/static.h"
#include "engine/draw/picture.h"
#include "services/promotion/ad_info.h"

namespace zest {

/// Kept alive, on one object with its CustomAdPopup. The lists are fetched once in a run.
class CustomeAdDownloader : public Component {
 public:
  static inline Static<Ref<CustomeAdDownloader>> instance;
  static inline Static<bool> haveCustomeAdData;
  static inline Static<AdInfo> myCustomAdInfo;

  std::string adsVogLink;  ///< The index list; empty for the game's own setting.

  static bool HasPicture() { return instance && instance->customImage; }
  /// If a picture is ready, this also hands it to the popup.
  static bool IsCustomAdReady();
  /// Opens the popup with whatever it holds, and moves on to the next game.
  static void ShowCustomAd();

  /// Prepares the picture of the game whose turn it is, as soon as there is a list.
  Routine StartRequest();

 private:
  void OnCreate() override;
  Routine GetAdsVogList(std::string url);
  Routine GetInfoPlistData(std::string adsVogList);
  static void AssignCustomAdData(std::string_view adsInfoList);
  static void LoadSavedData();
  void RequestCustomeAd();
  Routine DownloadAdImage(int adnum, CustomAdInfo game);
  void LoadSavedImage(int adnum);

  CustomAdInfo mycurrentAdInfo;
  Picture customImage;
  RoutineId pictureDownload = 0;
};

}  // namespace zest
