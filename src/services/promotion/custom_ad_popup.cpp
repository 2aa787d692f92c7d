#include "services/promotion/custom_ad_popup.h"

#include "engine/io/application.h"
#include "services/promotion/custome_ad_downloader.h"

namespace zest {

void CustomAdPopup::OnCreate() {
  custPopupLinkBtn->onClick = Call(*this, &CustomAdPopup::LinkBtnPressed);
  closeBtnFramed->onClick = cloaseBtnUnframed->onClick = Call(*this, &CustomAdPopup::CloseBtnPressed);
}

void CustomAdPopup::ShowCustomAd() {
  if (CustomeAdDownloader::IsCustomAdReady()) CustomeAdDownloader::ShowCustomAd();
}

void CustomAdPopup::RequestBtnPressed() {
  if (CustomeAdDownloader::instance) Start(CustomeAdDownloader::instance->StartRequest());
}

void CustomAdPopup::SetAdPopup(const CustomAdInfo& myInfo, Picture myimg) {
  myAdAppLink = myInfo.adStoreLink;
  (myInfo.isFramed ? framedCustPopupImg : unframedCustPopupImg)->picture = myimg;
  framedCustPopupImg->object().parent()->SetActive(myInfo.isFramed);
  unframedCustPopupImg->object().parent()->SetActive(!myInfo.isFramed);
}

void CustomAdPopup::LinkBtnPressed() {
  myAdAppLink.empty() ? CloseBtnPressed() : Application::OpenLink(myAdAppLink);
}

void CustomAdPopup::CloseBtnPressed() { custAdPopup->SetActive(false); }

}  // namespace zest
