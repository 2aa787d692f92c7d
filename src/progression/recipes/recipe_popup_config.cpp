/*
 * Copies the recipe in myinfo to the picture and labels whenever the popup is enabled, so myinfo
 * must be filled before the object is activated.
 */
#include "progression/recipes/recipe_popup_config.h"

#include "progression/recipes/recipe_system.h"
#include "services/take_screenshot.h"

namespace zest {
namespace {

// The recipe is already open here, so this wait is shorter than RecipeSystem's 0.6 seconds.
constexpr float kSecondsBeforeShot = 0.1f;

std::string Bulleted(const std::vector<std::string>& entries) {
  std::string text;
  // Two entries "a" and "b" become "• a\n• b"; an empty list gives an empty text.
  for (const std::string& entry : entries) text += (text.empty() ? "• " : "\n• ") + entry;
  return text;
}

}  // namespace

void RecipePopupConfig::OnEnable() {
  SetRecipeImg();
  SetPopupText();
}

void RecipePopupConfig::SetRecipeImg() {
  if (myinfo.myImg) recpImg->picture = myinfo.myImg;
}

void RecipePopupConfig::SetPopupText() {
  titleTxt->text = myinfo.name;
  ingrediantsTxt->text = Bulleted(myinfo.ingrediants);
  methodTxt->text = Bulleted(myinfo.methodSteps);
}

void RecipePopupConfig::ShareBtnPressed() {
  PlayClick();
  RecipeSystem::instance->object().Get<TakeScreenshot>()->TakeAShot(kSecondsBeforeShot);
}

void RecipePopupConfig::CloseRecipePopup() {
  PlayClick();
  Close();
}

}  // namespace zest
