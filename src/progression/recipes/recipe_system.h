// The recipe book: every third key unlocks a recipe, which is announced after the win and listed on the map.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/static.h"
#include "progression/recipes/recipe_bar_config.h"
#include "progression/recipes/recipe_popup_config.h"

namespace zest {

/// Kept alive, with its windows below it. What is unlocked follows from the key count and is never stored.
class RecipeSystem : public Component {
 public:
  static inline Static<Ref<RecipeSystem>> instance;

  std::vector<RecipeInfo> recpInfo;
  Ref<Popup> recipeList;
  /// Adds the locked row of the recipe with this index to the list.
  std::function<RecipeBarConfig&(int index, const RecipeInfo&)> recpBarPref;
  Ref<RecipePopupConfig> recipePopup;
  Ref<Popup> recipeUnlockPopup;
  Ref<Image> unlockedImg;
  Ref<Label> unlockedTitleTxt;
  Ref<Button> viewUnlockedRecipe;

  /// The win popup's line, empty once the book is complete. Arms ShowRecipyUnlockPopup if a recipe is due.
  std::string GetUnlockRecipyTxt();
  void ShowRecipyUnlockPopup();
  void CloseRecipeUnlock();

  void OpenRecipeList();
  void CloseRecipeList();
  void OpenRecipePopup(const RecipeInfo& recipe);
  void ShareBtnPressed(const RecipeInfo& recipe);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void CheckRecipeStatus();
  void SetRecipeList();
  int KeysTowardsNext() const;

  int keysCount = 0;
  RecipeInfo recpInProgress;  ///< The first locked recipe; nameless if there is none.
  bool canShowUnlockPopup = false;
  std::vector<Ref<RecipeBarConfig>> recipeBars;
  Ref<Object> presentScene;
};

}  // namespace zest
