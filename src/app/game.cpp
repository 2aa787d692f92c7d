#include "app/game.h"

#include "scenes/catalogue.h"

namespace zest {

void SetUpGame([[maybe_unused]] Surroundings surroundings) { RegisterScenesAndTemplates(); }

}  // namespace zest
