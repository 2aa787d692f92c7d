// Shows another of the maker's games, in a frame or as a picture by itself, and leads to its store page.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "services/promotion/ad_info.h"

namespace zest {

class CustomAdPopup : public Component {
 public:
  Ref<Object> custAdPopup;
  /// The parent of each image is its whole layout.
  Ref<Image> framedCustPopupImg, unframedCustPopupImg;
  Ref<Button> closeBtnFramed, cloaseBtnUnframed;
  Ref<Button> custPopupLinkBtn;

  /// Does nothing while no picture is ready.
  void ShowCustomAd();
  /// Has the next game's picture prepared.
  void RequestBtnPressed();
  void SetAdPopup(const CustomAdInfo& myInfo, Picture myimg);
  void LinkBtnPressed();
  void CloseBtnPressed();

 private:
  void OnCreate() override;

  std::string myAdAppLink;
};

}  // namespace zest
