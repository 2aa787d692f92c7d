#include "services/ads/ad_supply.h"

#include <algorithm>

namespace zest {
namespace {

/// The wait doubles this many times, to 64 s.
constexpr int kMostDoublings = 6;

}  // namespace

void AdSupply::Listen(AdNetwork::Listener listener) {
  network.Listen(unit, [self = Ref(*this), listener](AdNetwork::Notice notice, std::string_view errorCode) {
    if (self) listener(notice, errorCode);
  });
}

bool AdSupply::Show() {
  if (!network.IsReady(unit)) return false;
  network.Show(unit);
  return true;
}

void AdSupply::RetryLater(std::function<void()> load) {
  retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
  if (IsRunning(retry)) Stop(retry);  // Or each video asked for in vain would add a chain of retries.
  retry = After(static_cast<float>(1 << retryAttempt), [this, load] {
    retry = 0;
    load();
  });
}

}  // namespace zest
