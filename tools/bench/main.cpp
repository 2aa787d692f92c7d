// Measures the game's speed and memory beside a bare SDL loop, and prints the figures as one JSON object. With no
// display it starts a virtual one. docs/speed.md says what the figures mean and what they should be.
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bench/launches.h"
#include "bench/measurements.h"
#include "bench/workloads.h"

namespace zest {
namespace {

[[noreturn]] void RestartOnVirtualScreen() {
  const std::filesystem::path self = ProgramFolder() / "zestwick-bench";
  execlp("xvfb-run", "xvfb-run", "-a", "-e", "/dev/null", "-s", "-screen 0 1600x1000x24", self.c_str(), nullptr);
  throw std::runtime_error("there is no display, and no xvfb-run to make one");
}

nlohmann::ordered_json Measure() {
  // A frame that waits for the screen would only measure the screen. Sound is mixed even where none can be heard.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  const double firstPicture = FirstPictureRatio();
  std::optional<WindowedGame> game(std::in_place);
  LaunchAsVeteran(game->driver());
  // First, while no picture, text or sound of the scenes has been loaded before.
  const double sceneSwitch = LongestSceneSwitchMs(*game);
  const int busiest = BusiestKitchen(*game);
  const FrameFigures kitchen = KitchenFrames(*game, busiest), map = MapFrames(*game);
  const double growth = MemoryGrowthMb(*game);
  const double memory = MemoryRatio();
  if (!game->driver().device().faults.empty()) throw std::runtime_error("the game had a fault");
  game.reset();

  nlohmann::ordered_json figures{{"frameRatio", std::max(kitchen.ratio, map.ratio)},
                                 {"frameP99Ms", std::max(kitchen.p99Ms, map.p99Ms)},
                                 {"simulationSpeed", SimulationSpeed(busiest)},
                                 {"firstPictureRatio", firstPicture},
                                 {"sceneSwitchMs", sceneSwitch},
                                 {"memoryRatio", memory},
                                 {"memoryGrowthMb", growth}};
  for (auto& figure : figures) figure = std::round(figure.get<double>() * 100) / 100;
  return figures;
}

}  // namespace
}  // namespace zest

int main(int argc, char** argv) {
  using namespace zest;
  try {
    if (argc == 3 && std::string_view(argv[1]) == kFirstPictureOption) {
      ShowFirstPicture(argv[2]);
      return 0;
    }
    if (argc != 1) throw std::runtime_error("it takes no options");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) RestartOnVirtualScreen();
    std::cout << Measure() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "zestwick-bench: " << error.what() << '\n';
    return 1;
  }
}
