// The desktop's stand-in for an advertisement network: full-screen cards about Zestwick's own restaurants.
#pragma once

#include <map>

#include "services/ads/ad_network.h"

namespace zest {

// Units are told apart by format alone, so two units of one format share a listener and their
// readiness. The two switches are read at each Load or Show and can be flipped in between.
class HouseAds : public AdNetwork {
 public:
  bool failsToLoad = false;
  bool failsToDisplay = false;

  void Initialize(const std::string&, std::function<void()> onInitialized) override { onInitialized(); }
  // Replaces the format's earlier listener and leaves its readiness alone.
  void Listen(Unit unit, Listener listener) override { slots[unit.format].listener = std::move(listener); }
  void Load(Unit unit) override;
  bool IsReady(Unit unit) const override;
  void Show(Unit unit) override;

 private:
  struct Slot {
    Listener listener;
    bool isReady = false;
  };

  void Tell(AdFormat format, Notice notice, std::string_view errorCode = {});
  void Finish(AdFormat format);

  std::map<AdFormat, Slot> slots;
  int cardsShown = 0;
};

}  // namespace zest
