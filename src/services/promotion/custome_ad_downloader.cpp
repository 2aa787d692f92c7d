#include "services/promotion/custome_ad_downloader.h"

#include <stdexcept>

#include "data/formats/plist_reader.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "engine/io/web_request.h"
#include "progression/daily/game_time_manager.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "services/promotion/custom_ad_popup.h"
#include "services/service_links.h"

namespace zest {
namespace {

/// This game's key in the index list.
constexpr std::string_view adVogNumber = "12";
/// The level lists go first.
constexpr float kSecondsBeforeAsking = 5;
constexpr float kIndexTimeoutSeconds = 5;
constexpr float kInfoTimeoutSeconds = 10;
constexpr float kPictureTimeoutSeconds = 5;
constexpr int kFirstSlot = 1;

int CurrentSlot() { return Prefs::GetInt(SharedPreferences::CurrentCustomAd, kFirstSlot); }
Key VersionKey(int slot) { return {SharedPreferences::adVersion, slot}; }
std::string PictureFile(int slot) { return fmt::format("CustomAds/Ad{0}.jpg", slot); }

bool Arrived(const WebRequest& request) {
  if (request.Failed()) Log::Info("Failed to download with error:- {}", request.error());
  return !request.Failed();
}

std::optional<std::string> InfoLinkIn(std::string_view index) try {
  const PlistReader list(index);
  const auto* link = list.Get<std::string>(adVogNumber);
  return link ? std::optional(*link) : std::nullopt;
} catch (const std::invalid_argument&) {
  return std::nullopt;
}

}  // namespace

void CustomeAdDownloader::OnCreate() {
  if (!KeepOnlyFirst(instance.value(), *this)) return;
  if (adsVogLink.empty()) adsVogLink = ServiceValue(ServiceSetting::kPromotionUrl);
  Start(GetAdsVogList(adsVogLink));
  Start(StartRequest());
}

Routine CustomeAdDownloader::GetAdsVogList(std::string url) {
  co_await RealSeconds(kSecondsBeforeAsking);
  const WebRequest request(url, kIndexTimeoutSeconds);
  co_await request.Finished();
  if (Arrived(request)) {
    Start(GetInfoPlistData(request.text()));
  } else {
    LoadSavedData();
  }
}

Routine CustomeAdDownloader::GetInfoPlistData(std::string adsVogList) {
  const std::optional<std::string> link = InfoLinkIn(adsVogList);
  if (!link) {
    Log::Info("Return due to given vog number is not in the ad vog list");
    co_return;
  }
  const WebRequest request(*link, kInfoTimeoutSeconds);
  co_await request.Finished();
  if (Arrived(request)) AssignCustomAdData(request.text());
}

void CustomeAdDownloader::AssignCustomAdData(std::string_view adsInfoList) {
  const std::optional<AdInfo> info = ReadAdInfo(adsInfoList, GameTimeManager::IsTesting());
  if (!info) return Log::Error("The list of promoted games is malformed");
  myCustomAdInfo = *info;
  CustomAdDataHandler::SaveCustomAdsData(*info);
  haveCustomeAdData = !info->allAdsDic.empty();
}

void CustomeAdDownloader::LoadSavedData() {
  const std::optional<AdInfo> info = CustomAdDataHandler::LoadCustomAdsData();
  myCustomAdInfo = info.value_or(AdInfo{});
  haveCustomeAdData = info.has_value();
}

Routine CustomeAdDownloader::StartRequest() {
  co_await Until([] { return haveCustomeAdData.value(); });
  RequestCustomeAd();
}

void CustomeAdDownloader::RequestCustomeAd() {
  const std::vector<CustomAdInfo>& games = myCustomAdInfo.allAdsDic;
  const int current = CurrentSlot() >= 0 && CurrentSlot() < std::ssize(games) ? CurrentSlot() : 0;
  Prefs::SetInt(SharedPreferences::CurrentCustomAd, current);
  customImage = {};
  if (IsRunning(pictureDownload)) Stop(pictureDownload);  // Or its picture would get this game's link.
  if (games.empty()) return;

  mycurrentAdInfo = games[current];
  if (mycurrentAdInfo.adVersion != Prefs::GetFloat(VersionKey(current))) {
    pictureDownload = Start(DownloadAdImage(current, mycurrentAdInfo));
  } else {
    LoadSavedImage(current);
  }
}

Routine CustomeAdDownloader::DownloadAdImage(int adnum, CustomAdInfo game) {
  const WebRequest request(game.adSsLink, kPictureTimeoutSeconds);
  co_await request.Finished();
  if (!Arrived(request)) {
    LoadSavedImage(adnum);
    co_return;
  }
  customImage = CustomAdDataHandler::TextureToSprite(PictureFile(adnum), request.text());
  if (customImage && CustomAdDataHandler::SaveImage(PictureFile(adnum), request.text())) {
    Prefs::SetFloat(VersionKey(adnum), game.adVersion);
  }
}

void CustomeAdDownloader::LoadSavedImage(int adnum) {
  customImage = CustomAdDataHandler::LoadImage(PictureFile(adnum));
  if (!customImage) Prefs::Delete(VersionKey(adnum));  // So that the next start fetches it again.
}

bool CustomeAdDownloader::IsCustomAdReady() {
  if (!HasPicture()) return false;
  instance->object().Get<CustomAdPopup>()->SetAdPopup(instance->mycurrentAdInfo, instance->customImage);
  return true;
}

void CustomeAdDownloader::ShowCustomAd() {
  if (!instance) return;
  instance->object().Get<CustomAdPopup>()->custAdPopup->SetActive(true);
  Prefs::SetInt(SharedPreferences::CurrentCustomAd, CurrentSlot() + 1);
}

}  // namespace zest
