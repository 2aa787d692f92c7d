// The recipes that keys unlock: dishes of the game, to cook at home.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"

namespace zest {

struct RecipeInfo {
  std::string name;
  int keysNeeded = 0;
  bool isRecipeUnlocked = false;
  Picture myImg;
  std::vector<std::string> ingrediants;
  std::vector<std::string> methodSteps;
};

struct RecipeData {
  static constexpr int kKeysPerRecipe = 3;

  std::vector<RecipeInfo> recipes;  ///< In the book's order.

  void SetNeededLevels();
  /// The first recipe gets "RecipesImages/Ri1", and so on; one without a picture stays without.
  void SetImageRef();
};

struct RecipeDataHandler {
  RecipeData myRecipe;

  /// From assets/recipes/book.json. Throws if that is missing or malformed.
  static RecipeDataHandler Load();
};

}  // namespace zest
