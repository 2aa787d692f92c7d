/*
 * Works out from the saved key count which recipes are unlocked, and drives the announcement, the
 * list and the single recipe popup. CheckRecipeStatus refreshes the unlocked flags and
 * recpInProgress, on which the other methods rely. For the announcement, GetUnlockRecipyTxt has to
 * run first: it sets the flag that ShowRecipyUnlockPopup needs and uses up.
 */
#include "progression/recipes/recipe_system.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/basics.h"
#include "services/take_screenshot.h"

namespace zest {
namespace {

constexpr int kStep = RecipeData::kKeysPerRecipe;
/// Long enough for the recipe to have sprung open.
constexpr float kSecondsBeforeShot = 0.6f;

}  // namespace

void RecipeSystem::OnCreate() {
  if (!KeepOnlyFirst(instance, *this)) return;
  recpInfo = RecipeDataHandler::Load().myRecipe.recipes;
  CheckRecipeStatus();
}

// The windows outlive their scene, and must not lie over a level that has begun.
void RecipeSystem::OnFrame() {
  if (presentScene) return;
  // While presentScene holds, OnFrame does nothing; when it is empty, the current canvas is taken
  // and the windows are hidden once.
  presentScene = Scenes::CurrentCanvas();
  for (Popup* window : object().GetAllBelow<Popup>()) window->object().SetActive(false);
}

void RecipeSystem::CheckRecipeStatus() {
  keysCount = Prefs::GetInt(SharedPreferences::Keys);
  for (RecipeInfo& recipe : recpInfo) recipe.isRecipeUnlocked = keysCount >= recipe.keysNeeded;
  // keysNeeded rises along the list, so the recipes before the first locked one are all unlocked.
  const auto next = std::ranges::find(recpInfo, false, &RecipeInfo::isRecipeUnlocked);
  recpInProgress = next == recpInfo.end() ? RecipeInfo() : *next;
}

// With 4 keys and a recipe that needs 6, this is 4 - 6 + 3 = 1 key of the 3. It has meaning only
// while a recipe is in progress, which both callers make sure of.
int RecipeSystem::KeysTowardsNext() const { return keysCount - recpInProgress.keysNeeded + kStep; }

std::string RecipeSystem::GetUnlockRecipyTxt() {
  canShowUnlockPopup = false;
  if (recpInProgress.name.empty()) return "";
  // Only the count is read anew. CheckRecipeStatus would move recpInProgress past the recipe that
  // has just fallen due, and it would not be announced.
  keysCount = Prefs::GetInt(SharedPreferences::Keys);
  // The count may be past the mark: keys can be bought, and a win popup left before its announcement.
  canShowUnlockPopup = keysCount >= recpInProgress.keysNeeded;
  if (canShowUnlockPopup) return "Congrats! New Recipe Unlocked.";
  return fmt::format("Collect {0}/{1} Keys to Unlock New Recipe.", KeysTowardsNext(), kStep);
}

void RecipeSystem::ShowRecipyUnlockPopup() {
  // Taking the flag and clearing it in one step makes a second call do nothing until
  // GetUnlockRecipyTxt arms it again.
  if (!std::exchange(canShowUnlockPopup, false)) return;
  Prefs::SetFlag(SharedPreferences::RecipeAwailableToView, true);
  unlockedImg->picture = recpInProgress.myImg;
  unlockedTitleTxt->text = recpInProgress.name;
  viewUnlockedRecipe->onClick = Call(*this, &RecipeSystem::OpenRecipePopup, recpInProgress);
  recipeUnlockPopup->object().SetActive(true);
  PlaySound(Sound::RewardCollect, object());
  // Last, because this moves recpInProgress on to the next locked recipe, while the lines above
  // need the announced one.
  CheckRecipeStatus();
}

void RecipeSystem::CloseRecipeUnlock() {
  recipeUnlockPopup->PlayClick();
  recipeUnlockPopup->Close();
}

void RecipeSystem::OpenRecipeList() {
  if (Prefs::Flag(SharedPreferences::RecipeAwailableToView)) {
    Prefs::SetFlag(SharedPreferences::RecipeAwailableToView, false);
  }
  CheckRecipeStatus();
  SetRecipeList();
}

void RecipeSystem::SetRecipeList() {
  for (int index = 0; index < std::ssize(recpInfo); ++index) {
    const RecipeInfo& recipe = recpInfo[index];
    // A row is made only for an index that has none yet; later openings fill the same rows again.
    if (index == std::ssize(recipeBars)) recipeBars.emplace_back(recpBarPref(index, recipe));
    RecipeBarConfig& bar = *recipeBars[index];
    bar.titleTxt->text = recipe.name;
    if (recipe.isRecipeUnlocked) {
      bar.SetFillerAmount(1, 1);
      bar.SetViewBtnAction(Call(*this, &RecipeSystem::OpenRecipePopup, recipe));
      bar.SetShareBtn(Call(*this, &RecipeSystem::ShareBtnPressed, recipe));
      bar.UnlockRecipe();
    } else if (recipe.name == recpInProgress.name) {
      Log::Error("Setting progress for: {}", recipe.name);
      // The total comes first and the part reached second: 1 key of 3 is passed as (3, 1), a full
      // bar as (1, 1) and an empty one as (1, 0).
      bar.SetFillerAmount(kStep, static_cast<float>(KeysTowardsNext()));
    } else {
      bar.SetFillerAmount(1, 0);
    }
  }
  recipeList->object().SetActive(true);
}

void RecipeSystem::CloseRecipeList() {
  recipeList->PlayClick();
  recipeList->Close();
}

void RecipeSystem::OpenRecipePopup(const RecipeInfo& recipe) {
  // Set before activation, since the popup reads myinfo when it is enabled.
  recipePopup->myinfo = recipe;
  recipePopup->object().SetActive(true);
  recipePopup->PlayClick();
}

void RecipeSystem::ShareBtnPressed(const RecipeInfo& recipe) {
  OpenRecipePopup(recipe);
  object().Get<TakeScreenshot>()->TakeAShot(kSecondsBeforeShot);
}

}  // namespace zest
