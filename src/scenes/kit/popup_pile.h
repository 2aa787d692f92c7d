// Popups that open on top of each other, of which a player should see only the last.
#pragma once

#include <vector>

#include "data/view/popup.h"
#include "engine/core/static.h"

namespace zest::Kit {

/// Keeps a popup's place among those that are open. One that gives way fades out while a later one is open,
/// and the animations in its window wait for it to come back.
class PlaceInPile : public Component {
 public:
  PlaceInPile(Popup& popup, Object& window, bool givesWay)
      : popup(popup), window(window), givesWay(givesWay) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  bool IsCovered() const;

  /// In the order of their opening.
  static inline Static<std::vector<const PlaceInPile*>> pile;

  Ref<Popup> popup;
  Ref<Object> window;
  bool givesWay;
  bool wasCovered = false;
};

}  // namespace zest::Kit
