// Measures the game's speed and memory beside a bare SDL loop, and prints the figures as one JSON object.
// With no display it starts a virtual one. docs/speed.md says what the figures mean and what they should be.
// Topics on the command line narrow it down, for profiling.
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bench/launches.h"
#include "bench/measurements.h"
#include "bench/workloads.h"
#include "data/scene_names.h"
#include "platform/system/program.h"

namespace zest {
namespace {

using Figures = nlohmann::ordered_json;
using Wanted = std::function<bool(std::string_view)>;

constexpr std::string_view kTopics[] = {"launch", "scenes", "frames", "memory"};

[[noreturn]] void RestartOnVirtualScreen(const std::vector<std::string>& topics) {
  std::vector<std::string> words{"xvfb-run", "-a", "-s", "-screen 0 1600x1000x24",
                                 ProgramFolder() / "zestwick-bench"};
  words.insert(words.end(), topics.begin(), topics.end());
  execvp("xvfb-run", ArgumentsOf(words).data());
  throw std::runtime_error("there is no display, and no xvfb-run to make one");
}

Figures Measure(const Wanted& wants) {
  // A frame that waits for the screen would only measure the screen. Sound is mixed even where none can be
  // heard.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ZESTWICK_CLOCK_URL", "", 1);  // The one link that is built in; a launch would ask its server.

  Figures figures;
  if (wants("launch")) figures["firstPictureRatio"] = FirstPictureRatio();
  std::optional<WindowedGame> game(std::in_place);
  LaunchAsVeteran(game->driver());
  // Before the rest, while no picture, text or sound of the scenes has been loaded.
  if (wants("scenes")) {
    figures["sceneSwitchMs"] = LongestSceneSwitchMs(*game);
  } else {
    game->TimeInRealTime([&] { AwaitScene(game->driver(), kMenuScene); });
  }
  std::optional<int> busiest;
  if (wants("frames")) {
    busiest = BusiestKitchen(*game);
    const FrameFigures kitchen = KitchenFrames(*game, *busiest), map = MapFrames(*game);
    figures["frameRatio"] = std::max(kitchen.ratio, map.ratio);
    figures["frameP99Ms"] = std::max(kitchen.p99Ms, map.p99Ms);
  }
  if (wants("memory")) {
    figures["memoryGrowthMb"] = MemoryGrowthMb(*game);
    figures["memoryRatio"] = MemoryRatio();
  }
  if (!game->driver().device().faults.empty()) throw std::runtime_error("the game had a fault");
  game.reset();
  if (busiest) figures["simulationSpeed"] = SimulationSpeed(*busiest);

  for (auto& figure : figures) figure = std::round(figure.get<double>() * 100) / 100;
  return figures;
}

void Run(const std::vector<std::string>& words) {
  if (words.size() == 2 && words[0] == kFirstPictureOption) return ShowFirstPicture(words[1]);
  for (const std::string& word : words) {
    if (std::ranges::count(kTopics, word) == 0) {
      throw std::runtime_error(fmt::format("usage: zestwick-bench [{}]...", fmt::join(kTopics, "|")));
    }
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) RestartOnVirtualScreen(words);
  std::cout << Measure([&](std::string_view topic) {
    return words.empty() || std::ranges::count(words, topic) > 0;
  }) << '\n';
}

}  // namespace
}  // namespace zest

int main(int argc, char** argv) {
  return zest::RunProgram("zestwick-bench", [&] {
    zest::Run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  });
}
