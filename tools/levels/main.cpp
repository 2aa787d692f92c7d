// zestwick-levels: the level designer's screen in a window. It never touches the player's saved game.
#include <cstdlib>

#include "platform/desktop.h"
#include "platform/system/program.h"
#include "platform/system/temporary_folder.h"
#include "workshop/workshop.h"

int main() {
  using namespace zest;
  return RunProgram("zestwick-levels", [] {
    const TemporaryFolder scratch;
    Desktop desktop(scratch.path());
    Engine engine(desktop.AsHost());
    Scenes::Register(kLevelDataScene, BuildLevelDataScreen);
    engine.Launch();
    desktop.Run(engine);
    return EXIT_SUCCESS;
  });
}
