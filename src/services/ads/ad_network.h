// The service that supplies advertisements.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zest {

enum class AdFormat { kInterstitial, kRewarded };

/// Reached through `Service<AdNetwork>`. Its notices may come inside a call or frames later.
class AdNetwork {
 public:
  enum class Notice {
    kLoaded,
    kLoadFailed,
    kDisplayFailed,
    kDisplayed,
    kClicked,
    kReceivedReward,
    kRevenuePaid,
    kHidden,
  };

  struct Unit {
    AdFormat format;
    std::string_view id;
  };

  /// `errorCode` names the reason of a failure.
  using Listener = std::function<void(Notice notice, std::string_view errorCode)>;

  virtual ~AdNetwork() = default;

  virtual void Initialize(const std::string& key, std::function<void()> onInitialized) = 0;
  /// One listener to a unit.
  virtual void Listen(Unit unit, Listener listener) = 0;
  virtual void Load(Unit unit) = 0;
  virtual bool IsReady(Unit unit) const = 0;
  virtual void Show(Unit unit) = 0;
};

}  // namespace zest
