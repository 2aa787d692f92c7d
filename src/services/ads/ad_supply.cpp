#include "services/ads/ad_supply.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zest {
namespace {

/// The wait doubles this many times, to 64 s.
constexpr int kMostDoublings = 6;

}  // namespace

void AdSupply::Initialize() {
  network.Listen(unit, [self = Ref(*this)](AdNetwork::Notice notice, std::string_view errorCode) {
    if (self) self->Hear(notice, errorCode);
  });
  Load();
}

bool AdSupply::Show() {
  if (!network.IsReady(unit)) return false;
  network.Show(unit);
  return true;
}

void AdSupply::Hear(AdNetwork::Notice notice, std::string_view errorCode) {
  const std::string_view name = unit.format == AdFormat::kRewarded ? "Rewarded ad" : "Interstitial";
  using enum AdNetwork::Notice;
  switch (notice) {
    case kLoaded:
      Log::Info("{} loaded", name);
      retryAttempt = 0;
      break;
    case kLoadFailed:
      Log::Info("{} failed to load with error code: {}", name, errorCode);
      RetryLater();
      break;
    case kDisplayFailed:
      Log::Info("{} failed to display with error code: {}", name, errorCode);
      Load();
      break;
    case kHidden:
      Log::Info("{} dismissed", name);
      Load();
      if (onDismissed) onDismissed();
      break;
    case kDisplayed: Log::Info("{} displayed", name); break;
    case kClicked: Log::Info("{} clicked", name); break;
    case kReceivedReward: Log::Info("{} received reward", name); break;
    case kRevenuePaid: Log::Info("{} revenue paid", name); break;
  }
}

void AdSupply::RetryLater() {
  retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
  if (IsRunning(retry)) Stop(retry);  // Or each video asked for in vain would add a chain of retries.
  retry = After(static_cast<float>(1 << retryAttempt), [this] {
    retry = 0;
    Load();
  });
}

}  // namespace zest
