/*
 * Puts together the privacy window and the animator that hides and brings back the menu pieces
 * behind it. The pieces go into the animator's poses, the animator goes to the popup component,
 * and so do the tick box and the Start button. From then on the component drives everything: taps
 * and ticks arrive at its methods, and the menu changes by way of the named animator states.
 */
#include "scenes/services/privacy_popup.h"

#include "engine/motion/ease.h"
#include "scenes/kit/kit.h"
#include "services/prompts/privacy_policy_script.h"

namespace zest {
namespace {

using Privacy = PrivacyPolicyScript;

constexpr float kMenuOpeningSeconds = 0.6f;

// Both poses share one function that outlives this call, so the references to the pieces are moved
// into it and copied along with it. "Shown" has no pose and therefore writes no opacity, while the
// hidden state applies the fade at t = 0.
Animator& AddMenuAnimator(Object& canvas, std::vector<Ref<Object>> pieces) {
  const auto fadeIn = [pieces = std::move(pieces)](Object&, float t) {
    for (const Ref<Object> piece : pieces) piece->opacity = Eased(Ease::kOut, t);
  };
  return canvas.AddChild("MenuAnimator")
      .Add<Animator>()
      .AddState("Shown", {})
      .AddState(Privacy::kMenuHidden, {.pose = [fadeIn](Object& self, float) { fadeIn(self, 0); }})
      .AddState(Privacy::kMenuOpening, {.seconds = kMenuOpeningSeconds, .pose = fadeIn});
}

// The toggle sits on the row, not on the small box, so the text belongs to it as well. The row
// reaches from -200 to 200; the box takes -198 to -142 and the label -126 to 194.
Toggle& AddTickBox(Object& window, Vec2 at) {
  Object& row = Kit::AddGroup(window, "TickToggle", at, {400, 72});
  Object& box = Kit::AddImage(row, "ui/inset", {-170, 0}, Vec2(56)).object();
  Kit::AddLabel(row, "I have read the policy", {34, 0}, {320, 44}, Kit::Aligned(Kit::Body(26), Align::kLeft));
  auto& toggle = row.Add<Toggle>();
  toggle.pressedScale = 0.98f;
  toggle.onLook = Kit::AddIcon(box, "icons/tick", {4, 4}, 56).object();
  return toggle;
}

}  // namespace

Object& AddPrivacyPopup(Object& canvas, std::vector<Ref<Object>> menuPieces) {
  Animator& menuAnimator = AddMenuAnimator(canvas, std::move(menuPieces));
  auto& popup = canvas.AddChild("PrivacyPopup").Hidden().Add<Privacy>();
  popup.mmBgAnim = menuAnimator;

  Object& window = Kit::AddPopup(popup, {.title = "Welcome!", .size = {800, 520}, .at = {70, -8}});
  Kit::AddImage(window, "store/privacy", {-240, 70}, {250, 200});
  Kit::AddLabel(window,
                "Zestwick shows advertisements and counts how it is played, so that we can make it better. "
                "By tapping Start you agree to our privacy policy.",
                {122, 76}, {450, 200}, Kit::Aligned(Kit::Body(26), Align::kLeft));
  Kit::AddButton(window, "PolicyLinkBtn",
                 {.text = "Privacy Policy",
                  .icon = "icons/book",
                  .tint = Kit::Tint::kBlue,
                  .at = {-196, -104},
                  .size = {310, 76}},
                 Call(popup, &Privacy::PolicyLinkClicked));
  popup.tickToggle = AddTickBox(window, {176, -100});
  // The new value is not passed on, so the handler must look at the toggle itself. The toggle has
  // to be stored in the popup first, because this line reaches it through there.
  popup.tickToggle->onChanged = [&popup](bool) { popup.OnToggleBtnPressed(); };
  popup.startBtn = Kit::AddButton(window, "AcceptBtn", {.text = "Start", .at = Kit::Footer(window)},
                                  Call(popup, &Privacy::OkButtonPressed));
  return popup.object();
}

}  // namespace zest
