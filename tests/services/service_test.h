// The fixture of the tests of the store and the online services.
#pragma once

#include <nlohmann/json.hpp>

#include "data/text.h"
#include "engine/io/application.h"
#include "support/kitchen.h"

namespace zest {

using Json = nlohmann::json;

/// The events of that name in the analytics file, each as its own parameters.
inline std::vector<Json> EventsIn(const std::filesystem::path& dataFolder, std::string_view name) {
  std::vector<Json> events;
  for (const std::string& line : Split(ContentsOf(dataFolder / "analytics.jsonl"), '\n')) {
    if (line.empty() || Json::parse(line)["event"] != name) continue;
    Json& own = events.emplace_back(Json::parse(line)["parameters"]);
    for (const char* common : {"fb_content_id", "fb_description", "fb_success"}) own.erase(common);
  }
  return events;
}

class ServiceTest : public Kitchen {
 protected:
  /// Launches the game, or quits and launches it again, and lets the main menu settle.
  void StartToMenu() {
    driver.IsRunning() ? Restart() : Launch();
    Until("GameStartLayer");
    Wait(1.1s);
  }

  /// Opens a template and lets it spring into place.
  void Open(std::string_view path) {
    OpenTemplate(path);
    Wait(0.6s);
  }

  /// Sits through a video or an interstitial.
  void WatchAd() {
    Until("CloseAdBtn", 6s);
    Tap("CloseAdBtn");
  }

  template <class StandIn, class Interface>
  static StandIn& StandInFor() {
    return dynamic_cast<StandIn&>(*Service<Interface>::Get());
  }

  const std::vector<std::string>& OpenedLinks() { return driver.device().openedLinks; }

  std::vector<Json> Events(std::string_view name) const { return EventsIn(DataFolder(), name); }
};

}  // namespace zest
