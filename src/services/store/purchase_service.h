// The app store's till.
#pragma once

#include <functional>
#include <string>

namespace zest {

/// Reached through `Service<PurchaseService>`. Items are numbers of `kStoreItems`.
class PurchaseService {
 public:
  enum class Outcome { kBought, kCancelled, kFailed };

  virtual ~PurchaseService() = default;

  /// In the player's currency, ready to show.
  virtual std::string PriceOf(int item) const = 0;
  /// Answers once, at once or frames later.
  virtual void Purchase(int item, std::function<void(Outcome)> answer) = 0;
};

}  // namespace zest
