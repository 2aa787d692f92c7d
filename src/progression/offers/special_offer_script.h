// The map's special offers: two bundles and a video for gems, in a popup that now and then opens by itself.
#pragma once

#include "data/view/popup.h"

namespace zest {

class SpecialOfferScript : public Component {
 public:
  static inline const Popup::Closing kClosing{"PopUpClose", 0.8f, Popup::Clock::kGame};

  Ref<Popup> soPopupStore;

  void OpenSpecilOfferStore();
  void FreeGemsBtnClicked();
  void CancelButton();
  void CloseOffers();

 private:
  void OnStart() override { Start(CountVisit()); }
  Routine CountVisit();
};

}  // namespace zest
