/*
 * Builds the recipe list from a JSON book, then numbers it in two passes. Both passes go by
 * position in the list, so they run after the last entry is in, and reordering the book changes
 * key marks and pictures alike.
 */
#include "progression/recipes/recipe_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/templates.h"

namespace zest {

void RecipeData::SetNeededLevels() {
  int keys = 0;
  // The running total gives 3, 6, 9 and so on.
  for (RecipeInfo& recipe : recipes) recipe.keysNeeded = keys += kKeysPerRecipe;
}

void RecipeData::SetImageRef() {
  int number = 0;
  for (RecipeInfo& recipe : recipes) {
    const Picture picture = fmt::format("RecipesImages/Ri{}", ++number);
    recipe.myImg = picture.Exists() ? picture : Picture();
  }
}

RecipeDataHandler RecipeDataHandler::Load() {
  RecipeData book;
  for (const auto& entry : nlohmann::json::parse(Resources::ReadText("recipes/book.json").value_or(""))) {
    // This reference holds only until the next emplace_back, which may move the vector's storage.
    RecipeInfo& recipe = book.recipes.emplace_back();
    entry.at("name").get_to(recipe.name);
    entry.at("ingredients").get_to(recipe.ingrediants);
    entry.at("method").get_to(recipe.methodSteps);
  }
  book.SetNeededLevels();
  book.SetImageRef();
  return {std::move(book)};
}

}  // namespace zest
