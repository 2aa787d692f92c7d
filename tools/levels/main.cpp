// zestwick-levels: the level designer's screen in a window. It never touches the player's saved game.
#include <cstdio>
#include <exception>

#include "platform/desktop.h"
#include "platform/system/temporary_folder.h"
#include "workshop/workshop.h"

int main() {
  using namespace zest;
  try {
    const TemporaryFolder scratch;
    Desktop desktop(scratch.path());
    Engine engine(desktop.AsHost());
    Scenes::Register(kLevelDataScene, BuildLevelDataScreen);
    engine.Launch();
    desktop.Run(engine);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zestwick-levels: %s\n", error.what());
    return 1;
  }
}
