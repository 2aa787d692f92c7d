// Buying something for money, and getting what was bought.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/static.h"

namespace zest {

class IapHandler : public Component {
 public:
  /// Hours of unlimited lives that are paid for, and wait for the map to start them.
  static constexpr std::string_view kWaitingHoursKey = "WaitingUnlimitedLifeHours";

  static inline Static<Ref<IapHandler>> insatnce;

  /// Asks for an item of `kStoreItems`. Without a network, or for any other number, nothing happens. Whoever
  /// waits for the outcome watches the flags that the grant sets.
  static void BuyItems(int itemId);
  void GrantStoreItem(int itemId);

  static void AddCoins(int coins);
  static void AddGems(int gems);
  Routine AddLife(int hours);

 private:
  void OnCreate() override;
  static void StorePrices();
  static void MarkSpecialOffer(int itemId);
};

}  // namespace zest
