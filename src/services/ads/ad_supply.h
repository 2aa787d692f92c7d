// Keeps one advertisement of a format loaded, so that the player never waits for it.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "services/ads/ad_network.h"

namespace zest {

class AdSupply : public Component {
 public:
  AdSupply(AdNetwork& network, AdNetwork::Unit unit) : network(network), unit(unit) {}

  /// The player has closed an advertisement, and the next one has been asked for.
  std::function<void()> onDismissed;

  /// Listens to the network and asks for the first advertisement.
  void Initialize();
  void Load() { network.Load(unit); }
  /// False if none is ready.
  bool Show();

 private:
  void Hear(AdNetwork::Notice notice, std::string_view errorCode);
  void RetryLater();

  AdNetwork& network;
  AdNetwork::Unit unit;
  int retryAttempt = 0;  ///< Loads that have failed in a row.
  RoutineId retry = 0;
};

}  // namespace zest
