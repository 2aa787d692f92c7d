// The special offers and the exclusive offer, with their countdown buttons on the map.
#pragma once

#include "engine/core/object.h"

namespace zest {

class OfferButtons;
struct MapFrame;

void AddOffers(MapFrame& frame);

/// Gives each of the two special offers' cards its price button. `popup` is the one that they are part of.
OfferButtons& AddOfferButtons(Object& popup, Object& firstCard, Object& secondCard);

}  // namespace zest
