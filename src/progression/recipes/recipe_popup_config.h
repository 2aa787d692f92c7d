// One recipe, whole on the screen so that a picture of it can be cooked from.
#pragma once

#include "data/view/popup.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "progression/recipes/recipe_data.h"

namespace zest {

class RecipePopupConfig : public Popup {
 public:
  static inline const Closing kClosing{"PopUpClose", 0.66f};

  RecipePopupConfig() : Popup(kClosing) {}

  RecipeInfo myinfo;  ///< Read each time the popup is shown.
  Ref<Image> recpImg;
  Ref<Label> titleTxt;
  Ref<Label> ingrediantsTxt;
  Ref<Label> methodTxt;

  void ShareBtnPressed();
  void CloseRecipePopup();

 private:
  void OnEnable() override;
  void SetRecipeImg();
  void SetPopupText();
};

}  // namespace zest
