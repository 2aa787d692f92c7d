// Keeps one advertisement of a format loaded, so that the player never waits for it.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "services/ads/ad_network.h"

namespace zest {

class AdSupply : public Component {
 public:
  AdSupply(AdNetwork& network, AdNetwork::Unit unit) : network(network), unit(unit) {}

  /// The listener hears nothing once this is gone.
  void Listen(AdNetwork::Listener listener);
  void Load() { network.Load(unit); }
  /// False if none is ready.
  bool Show();
  /// Runs `load` after a wait that doubles with each failure in a row.
  void RetryLater(std::function<void()> load);
  void ForgetFailures() { retryAttempt = 0; }

 private:
  AdNetwork& network;
  AdNetwork::Unit unit;
  int retryAttempt = 0;  ///< Loads that have failed in a row.
  RoutineId retry = 0;
};

}  // namespace zest
