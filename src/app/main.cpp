// Zestwick in a desktop window.
#include <cstdio>
#include <exception>

#include "app/game.h"
#include "platform/desktop.h"

int main() {
  using namespace zest;
  try {
    Desktop desktop(UserDataFolder());
    Engine engine(desktop.AsHost());
    SetUpGame(Surroundings::kDesktop);
    engine.Launch();
    desktop.Run(engine);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zestwick: %s\n", error.what());
    return 1;
  }
}
