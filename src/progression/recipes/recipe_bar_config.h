// One row of the recipe list: locked with the keys gathered towards it, or ready to be read and shared.
#pragma once

#include <functional>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"

namespace zest {

class RecipeBarConfig : public Component {
 public:
  Ref<Label> titleTxt;
  Ref<Label> discpTxt;
  Ref<Object> lockBtn;
  Ref<Button> ShareBtn;
  Ref<Button> viewRecpBtn;
  Ref<Image> fillBarFg;

  void SetFillerAmount(float amountNeeded, float amountHave);
  void UnlockRecipe();
  void SetViewBtnAction(std::function<void()> action) { viewRecpBtn->onClick = std::move(action); }
  void SetShareBtn(std::function<void()> action) { ShareBtn->onClick = std::move(action); }
};

}  // namespace zest
