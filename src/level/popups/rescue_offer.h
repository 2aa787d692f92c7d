// What the three ways out of losing a level have in common: one free use, and a price in gems after it.
#pragma once

#include <string>
#include <string_view>

#include "data/view/popup.h"
#include "engine/draw/label.h"

namespace zest {

class RescueOffer : public Popup {
 public:
  using Popup::Popup;

  Ref<Label> getBtnTxt;
  Ref<Object> amountObj;  ///< The badge that counts the free uses.
  Ref<Label> amountTxt;
  Ref<Object> gemNeededtxtObj;  ///< The price tag.
  Ref<Label> gemNeededTxt;

 protected:
  /// The answers, as the analytics number them.
  static constexpr int kBought = 1, kDeclined = 2;

  /// `freeUsesKey` is the preference that counts this offer's free uses.
  void ShowPrice(std::string_view freeUsesKey, int gemPrice, std::string_view paidCaption);
  /// The same for an offer that costs as much as one of a pack of this booster.
  void ShowBoosterPrice(std::string_view freeUsesKey, int booster);
  /// Takes a free use or the gems. With too few it takes nothing and opens the gem-shortage popup.
  bool Pay();

 private:
  std::string freeUsesKey;
  int freeRevives = 0;
  int gemsNeeded = 0;
};

}  // namespace zest
