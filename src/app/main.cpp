// Zestwick in a desktop window.
#include <cstdlib>

#include "app/game.h"
#include "platform/desktop.h"
#include "platform/system/program.h"

int main() {
  using namespace zest;
  return RunProgram("zestwick", [] {
    // Declared before the engine, which takes its host from it, and so destroyed after it when the
    // lambda returns.
    Desktop desktop(UserDataFolder());
    Engine engine(desktop.AsHost());
    SetUpGame(Surroundings::kDesktop);
    engine.Launch();
    desktop.Run(engine);
    return EXIT_SUCCESS;
  });
}
