/*
 * Picks the picture anew on each enable; an index outside the list leaves the current one.
 */
#include "data/view/new_bg_setting.h"

#include "progression/map/res_scene_controler.h"

namespace zest {

void NewBGsetting::OnEnable() {
  const int position = ResSceneControler::resIndex;
  if (position >= 0 && position < std::ssize(RestaurantImages)) BgIMage->picture = RestaurantImages[position];
}

}  // namespace zest
