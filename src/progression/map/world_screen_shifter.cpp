/*
 * Moves the map's scroll view to the stored horizontal and vertical position of one restaurant.
 */
#include "progression/map/world_screen_shifter.h"

#include "engine/widgets/scroll_view.h"

namespace zest {

void WorldScreenShifter::OnCreate() {
  if (!instance) instance = Ref(this);
}

void WorldScreenShifter::SetSliderPosition(int resIndex) {
  // Both tables hold nine entries, and at() throws for an index outside 0 to 8.
  world->SetScrollPosition({sliderPoints.at(resIndex), vSliderPoints.at(resIndex)});
}

}  // namespace zest
