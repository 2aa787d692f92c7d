/*
 * Shows a row for each target the level has and hides the rest, writing the amounts where a row
 * has one.
 */
#include "level/display/target_panel.h"

#include "engine/draw/label.h"
#include "level/main_goal.h"
#include "level/target_handler.h"

namespace zest {

// Rows are found by name and used unchecked, so all seven must exist under InGameUI. kNone marks a
// target as absent.
void MainGameTarget::SetTarget() {
  const auto showRule = [this](std::string_view name, int target) -> Object& {
    Object& row = *InGameUI->FindChild(name);
    row.SetActive(target != TargetHandler::kNone);
    return row;
  };
  // Writes the number even into a row that was just hidden.
  const auto showAmount = [&](std::string_view name, int amount) {
    showRule(name, amount).Child(1).Child(0).Get<Label>()->SetNumber(amount);
  };
  showAmount("Coins", TargetHandler::coins);
  showAmount("Likes", IsLikesLevel() ? TargetHandler::likes.value() : TargetHandler::kNone);
  showAmount("Dishes", TargetHandler::dishes);
  showAmount("Time", TargetHandler::time);
  showRule("NLC", TargetHandler::nlc);
  showRule("Trash", TargetHandler::trash);
  showRule("Burn", TargetHandler::burn);
}

}  // namespace zest
