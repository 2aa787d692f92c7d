/*
 * Builds a window with two topics about lives and gives both to an InfoPopup, whose OnCrossButton
 * serves the cross and the OK button alike.
 */
#include "scenes/menu/info_popup.h"

#include "data/view/info_popup.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

// Each topic is a group at the same place in the window, so the two overlap and are meant to be
// shown one at a time.
Object& AddTopic(Object& window, Picture icon, std::string text) {
  Object& panel = Kit::AddGroup(window, "Topic");
  Kit::AddRays(panel, {-190, -6}, 230);
  Kit::Pulse(Kit::AddIcon(panel, icon, {-190, -6}, 130).object());
  Kit::AddLabel(panel, std::move(text), {90, -6}, {360, 190}, Kit::Aligned(Kit::Body(27), Align::kLeft));
  return panel;
}

}  // namespace

void BuildInfoPopup(Object& root) {
  auto& popup = root.Add<InfoPopup>();
  const auto close = Call(popup, &InfoPopup::OnCrossButton);
  Object& window = Kit::AddPopup(
      popup, {.title = "Good to Know", .size = {660, 380}, .onClose = close, .ribbon = "ui/ribbon-blue"});
  // The order counts: the rule about lives comes first, the faster refill second.
  popup.infoPanel = {
      AddTopic(window, "icons/life",
               "Losing or leaving a level costs a life. One comes back every 30 minutes, up to five."),
      AddTopic(window, "icons/clock",
               "With the faster refill, a life comes back every 20 minutes instead of 30.")};
  Kit::AddButton(window, "OkBtn", {.text = "OK", .at = Kit::Footer(window)}, close);
}

}  // namespace zest
