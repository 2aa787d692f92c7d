/*
 * Builds the rating window and the window that sells the removal of advertisements, each in two
 * settings. For a scene, the root itself is the popup and its own component handles the buttons.
 * For the kept object, both are hidden children whose buttons call VogController and then close
 * their popup. The two Add functions hold the shared looks: the rating one hands its parts back
 * for the caller to wire, the other takes its actions as arguments.
 */
#include "scenes/services/prompts.h"

#include "engine/scene/screen.h"
#include "scenes/kit/kit.h"
#include "services/prompts/ads_popup.h"
#include "services/prompts/rate_popup.h"
#include "services/prompts/vog_controller.h"
#include "services/store/set_inapp_prices.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

constexpr int kPromptLayer = kCanvasLayer + 10;

// References into the window just built, for the caller to wire at once; they hold only as long as
// that window does.
struct RateWindow {
  Object& stars;
  Label& subtitle;
  Button& submit;
  Button& later;
};

RateWindow AddRateWindow(Popup& popup) {
  Object& window = Kit::AddPopup(popup, {.title = "Rate Zestwick", .size = {690, 470}, .givesWay = true});
  Kit::AddChefBeside(window, "chef/wink");
  Kit::AddLabel(window, "Please give us some stars", {0, 122}, {580, 50}, Kit::Heading(36));
  Label& subtitle =
      Kit::AddLabel(window, "If you like our game!", {0, 74}, {580, 44}, Kit::Body(28, Kit::kSoftInk));
  Object& stars = Kit::AddImage(window, "ui/inset", {0, -52}, {590, 160}).object();
  // Names count from 1 while places in the row count from 0, so the first star is "Star1" at index
  // 0. The row must hold the stars alone, since BuildRatePrompt numbers its children.
  for (int star = 0; star < VOGPopup::kMostStars; ++star) {
    Object& icon =
        Kit::AddIcon(stars, "icons/star", {Kit::InRow(star, VOGPopup::kMostStars, 110), 0}, 104).object();
    icon.SetName(fmt::format("Star{}", star + 1));
  }
  // Added to the window rather than to the row, where they would be counted as stars.
  Kit::AddSparkles(window, {0, -52}, {560, 120});
  return {stars, subtitle,
          Kit::AddButton(window, "SubmitBtn", {.text = "Rate Us", .at = Kit::Footer(window, 140)}),
          Kit::AddButton(window, "NoThanksBtn",
                         {.text = "Not Now", .tint = Kit::Tint::kBlue, .at = Kit::Footer(window, -140)})};
}

void AddRemoveAdsWindow(Popup& popup, std::function<void()> onBuy, std::function<void()> onClose) {
  Object& window = Kit::AddPopup(popup, {.title = "No More Ads",
                                         .size = {660, 510},
                                         .onClose = onClose,
                                         .ribbon = "ui/ribbon-blue",
                                         .givesWay = true});
  Kit::AddChefBeside(window, "chef/explain");
  Kit::AddRays(window, {0, 74}, 280);
  Kit::Pulse(Kit::AddImage(window, StoreItemPicture(kRemoveAdsItem), {0, 74}, {250, 200}).object());
  Kit::AddLabel(window, "Cook without interruptions!", {0, -62}, {560, 48}, Kit::Heading(34));
  Kit::AddLabel(window, "Pay once, and the only videos you see\nare those you choose for a reward.",
                {0, -126}, {560, 72}, Kit::Body(24, Kit::kSoftInk));
  // The button gets no text here. Its caption carries the price component instead, which is told
  // the item to look up.
  Button& buy = Kit::AddButton(window, "BuyBtn", {.at = Kit::Footer(window)}, std::move(onBuy));
  Kit::Caption(buy).object().Add<SetInappPrices>(kRemoveAdsItem, false);
}

/// What a button of the kept popups does: `action`, if any, and away.
std::function<void()> ClosingWith(Popup& popup, std::function<void()> action = {}) {
  // The popup is held by reference and has to outlive its buttons, while the action is copied in.
  // The action runs before the popup closes, so it still finds it open.
  return [&popup, action] {
    popup.PlayClick();
    if (action) action();
    popup.Close();
  };
}

}  // namespace

void BuildRatePrompt(Object& root) {
  auto& popup = root.Add<VOGPopup>();
  const RateWindow window = AddRateWindow(popup);
  popup.vogTxt = window.subtitle;
  popup.submitBtn = window.submit;
  popup.laterBtn = window.later;
  // Children come in the order they were added, so the first star reports 1 and each later one
  // reports one more. The count is bound when the button is made and does not change afterwards.
  // Only here do the stars become buttons; in the kept prompt they are plain pictures.
  for (int count = 1; Object * star : window.stars.children()) {
    star->Add<Button>(Call(popup, &VOGPopup::SetStars, count++));
    // Filled in the same order, so index 0 is the star that reports 1.
    popup.starsBtns.emplace_back(star->Get<Image>());
  }
}

void BuildRemoveAdsPrompt(Object& root) {
  auto& popup = root.Add<AdsPopup>();
  AddRemoveAdsWindow(popup, Call(popup, &AdsPopup::BuyRemoveAds), Call(popup, &AdsPopup::CloseAdsPopup));
}

void BuildKeptPrompts(Object& root) {
  auto& controller = root.Add<VogController>();
  Canvas::AddToScreen(root, kPromptLayer);

  auto& rate = root.AddChild("RateUsPopUp").Hidden().Add<Popup>();
  const RateWindow window = AddRateWindow(rate);
  // Submitting passes no number of stars on, as the stars of this window cannot be pressed.
  window.submit.onClick = ClosingWith(rate, Call(controller, &VogController::RewardedRateUs));
  window.later.onClick = ClosingWith(rate);
  controller.rateUsPopUp = rate.object();

  // The reference is needed before the window is built, because both of its callbacks capture it.
  auto& ads = root.AddChild("RemoveAdsPopUp").Hidden().Add<Popup>();
  AddRemoveAdsWindow(ads, ClosingWith(ads, Call(controller, &VogController::RemoveAds)), ClosingWith(ads));
  controller.removeAdsPopUp = ads.object();
}

}  // namespace zest
