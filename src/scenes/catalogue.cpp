#include "scenes/catalogue.h"

namespace zest {

void RegisterScenesAndTemplates() {
  // The game opens with the scene that is registered first.

  // Menus and the map.

  // Restaurants.

  // Templates.
}

}  // namespace zest
