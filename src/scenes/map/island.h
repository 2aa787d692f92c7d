// The scrolling island with its restaurants, boats and weather.
#pragma once

#include "engine/core/object.h"
#include "engine/draw/picture.h"
#include "engine/widgets/scroll_view.h"

namespace zest {

class ResSceneControler;
class WorldParticalHandler;

struct Island {
  ScrollView& view;
  Object& dusk;  ///< Hidden; darkens all but the restaurants.
};

Island AddIsland(Object& canvas, ResSceneControler& map, WorldParticalHandler& effects);

/// The building of one of the restaurants in the unlock order.
Picture RestaurantPicture(int restaurant);

}  // namespace zest
