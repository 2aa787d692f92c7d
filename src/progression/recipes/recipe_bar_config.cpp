/*
 * Shows a recipe's progress as a filled share of its bar and, on unlocking, swaps the lock for the
 * share and view buttons.
 */
#include "progression/recipes/recipe_bar_config.h"

#include "engine/basics.h"

namespace zest {

void RecipeBarConfig::SetFillerAmount(float amountNeeded, float amountHave) {
  // amountNeeded is the divisor and must not be 0. Having 3 of 12 fills a quarter.
  fillBarFg->SetFillAmount(amountHave / amountNeeded);
  Log::Error("PRogress:- {}", amountHave / amountNeeded);
}

void RecipeBarConfig::UnlockRecipe() {
  lockBtn->SetActive(false);
  ShareBtn->object().SetActive(true);
  viewRecpBtn->object().SetActive(true);
  discpTxt->text = "This Recipe is unlocked!\nDiscover more By Pressing ViewButton.";
}

}  // namespace zest
