/*
 * Waits until the level popup's animation has ended and a star requirement is set, then moves the
 * key and its rays to the matching dish and shows them.
 */
#include "progression/keys/medal_dishes.h"

#include <array>

#include "data/game_data.h"
#include "progression/description/select_level_popup.h"

namespace zest {

void MedalDishes::OnEnable() {
  requiredStars = 0;
  Dish01 = object().FindChild("Dish01");
  Dish02 = object().FindChild("Dish02");
  Dish03 = object().FindChild("Dish03");
  rays->SetActive(false);
  medalIcon->SetActive(false);
  Start(ShowKeyOverItsDish());
}

Routine MedalDishes::ShowKeyOverItsDish() {
  co_await Until([] { return SelectLevelPopup::AnimationEnd && GameData::RequiredStarsForMedal != 0; });
  requiredStars = GameData::RequiredStarsForMedal;
  const std::array dishes{Dish01, Dish02, Dish03};
  // Stars count from 1 and the array from 0, so 2 stars pick dishes[1], which is Dish02. Outside 1
  // to 3 both keep their present parent.
  if (requiredStars >= 1 && requiredStars <= std::ssize(dishes)) {
    rays->SetParent(*dishes[requiredStars - 1]);
    medalIcon->SetParent(*dishes[requiredStars - 1]);
  }
  rays->SetActive(true);
  medalIcon->BringToFront();
  medalIcon->SetActive(true);
  SelectLevelPopup::AnimationEnd = false;
}

}  // namespace zest
