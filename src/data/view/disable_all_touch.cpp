/*
 * Disables the components of one list of objects and makes the buttons of another ignore the
 * player, passing over null entries and holders without a Button.
 */
#include "data/view/disable_all_touch.h"

#include "engine/widgets/button.h"

namespace zest {

void DisableAllTouch::DisableTouch() {
  for (const Ref<Object> target : ObjectToDisable) {
    if (!target) continue;
    for (const auto& component : target->components()) component->SetEnabled(false);
  }
  for (const Ref<Object> holder : AllButtons) {
    if (auto* button = holder ? holder->Get<Button>() : nullptr) button->interactable = false;
  }
}

}  // namespace zest
