/*
 * Builds the main menu: the terrace with its logo, the Play button, the buttons in the corners and
 * the popups over them. Most buttons call the GameStartController, which also receives the objects
 * it has to show or hide; a few carry a component of their own. BuildMainMenu lists the menu's
 * pieces and buttons after making them but before adding its popups, so those popups stay out of
 * both lists.
 */
#include "scenes/menu/main_menu.h"

#include "data/sound/audio_controller.h"
#include "data/view/disable_all_touch.h"
#include "data/view/popup_handler.h"
#include "progression/menu/game_start_controller.h"
#include "scenes/daily/calendar_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/settings_popup.h"
#include "scenes/menu/terrace.h"
#include "scenes/services/privacy_popup.h"
#include "scenes/services/promotion.h"
#include "scenes/services/social_area.h"
#include "services/prompts/appstore_handler.h"
#include "services/social/leaderboard.h"

namespace zest {
namespace {

using Kit::Tint;
using Menu = GameStartController;

// The holder pulses and carries the button along. The slice, the red disc and the arrow are
// stacked in the order they are added; being siblings, the disc and the arrow stay still while the
// slice sways.
Button& AddPlayButton(Object& canvas) {
  Object& holder = Kit::Pulse(Kit::AddGroup(canvas, "PlayArea", {40, -128}), 0.05f, 1.6f);
  Button& play = Kit::AddButton(holder, "PlayBtn", {.text = "Play", .size = {340, 124}});
  // Moved to the right, because the slice takes up the button's left side.
  Kit::Caption(play).object().At(44, 9).Sized(200, 90);
  Kit::Caption(play).style = Kit::Outlined(60);
  Kit::Sway(Kit::AddIcon(play.object(), "menu/lemon-slice", {-128, 4}, 152).object(), 30, 2.4f);
  Kit::AddIcon(play.object(), "ui/round-red", {-128, 2}, 98);
  Kit::AddIcon(play.object(), "icons/play", {-127, 5}, 60);
  return play;
}

// Takes look.at as distances from the corner, both positive, and turns them inwards. At the top
// right, {74, 68} becomes {-74, -68}. Any side given in the look is replaced by 100.
Object& AddCornerButton(Object& canvas, std::string name, Vec2 corner, Kit::RoundLook look,
                        std::function<void()> onClick) {
  look.side = 100;
  look.at *= -corner;  // Inwards from that corner.
  return Kit::AddRoundButton(canvas, std::move(name), look, std::move(onClick)).object().Anchored(corner);
}

void AddCornerButtons(Object& canvas, Menu& menu) {
  AddCornerButton(canvas, "SettingsBtn", Anchor::kTopRight, {"icons/settings", Tint::kBlue, {74, 68}},
                  Call(menu, &Menu::OpenSettingPopup));
  AddCornerButton(canvas, "DailyRewardBtn", Anchor::kTopLeft,
                  {.icon = "icons/gift", .tint = Tint::kPurple, .at = {84, 68}, .text = "Daily Gift"},
                  Call(menu, &Menu::DailyRewardBtnPressed));
  AddCornerButton(canvas, "LikeBtn", Anchor::kBottomRight,
                  {.icon = "icons/like", .at = {74, 72}, .text = "Like"}, Call(menu, &Menu::LikeBtnPressed));
  // Shares the corner with the settings button: 184 - 68 = 116 between centres leaves 16 between
  // the two.
  menu.RemoveAdsBtn =
      AddCornerButton(canvas, "RemoveAdsBtn", Anchor::kTopRight, {"icons/no-ads", Tint::kOrange, {74, 184}},
                      Call(menu, &Menu::BuyNoAds));
  menu.RemoveAdsBtn->FindChild("Icon")->Sized(74, 74);
}

/// A button of the bottom right corner that calls a component of its own.
template <class Handler>
void AddHandlerButton(Object& canvas, std::string name, Kit::RoundLook look, void (Handler::*press)()) {
  Object& button = AddCornerButton(canvas, std::move(name), Anchor::kBottomRight, std::move(look), {});
  // The handler component is added to the button while this capture is made. It lives on the same
  // object as the button, so the reference stays good for as long as the button can be tapped.
  button.Get<Button>()->onClick = [&handler = button.Add<Handler>(), press] {
    PlaySound(Sound::ButtonClick, handler.object());
    (handler.*press)();
  };
}

void AddServiceButtons(Object& canvas) {
  AddHandlerButton(canvas, "RateBtn", {.icon = "icons/star", .at = {190, 72}, .text = "Rate"},
                   &AppstoreHandler::OpenAppInStore);
  AddHandlerButton(canvas, "LeaderboardBtn", {.icon = "icons/ranking", .at = {306, 72}, .text = "Scores"},
                   &Leaderboard::ShowUI);
  AddMoreGamesButton(canvas, {-84, -302}).Anchored(Anchor::kTopRight);
  AddSocialArea(canvas);
}

// The group is hidden here and handed to the menu, which can then show both buttons through one
// reference.
void AddDeveloperButtons(Object& canvas, Menu& menu) {
  Object& buttons = Kit::AddGroup(canvas, "DeveloperButtons", {0, 50}).Anchored(Anchor::kBottom).Hidden();
  Kit::AddButton(buttons, "UnlockBtn", {.text = "Unlock", .tint = Tint::kGrey, .at = {-130, 0}},
                 Call(menu, &Menu::UnlockRestaurantsNow));
  Kit::AddButton(buttons, "ResetBtn", {.text = "Reset", .tint = Tint::kRed, .at = {130, 0}},
                 Call(menu, &Menu::ResetGameData));
  menu.unlckResDbgBtn = buttons;
}

// The chef's picture reaches from -62 to 62 and its neighbours begin at 68 on either side, so the
// three stand close without touching.
void AddInvitation(Object& canvas, Menu& menu) {
  auto& popup = canvas.AddChild("FBStartPopup").Hidden().Add<Popup>(Menu::kInvitationClosing);
  Object& window = Kit::AddPopup(
      popup, {.title = "Join In!", .size = {620, 470}, .onClose = Call(menu, &Menu::CloseFBPopup)});
  Kit::AddChefBeside(window, "chef/happy");
  Kit::AddRays(window, {0, 78}, 220);
  Kit::AddIcon(window, "profiles/lemon", {-116, 70}, 96);
  Kit::AddIcon(window, "profiles/cupcake", {116, 70}, 96);
  Kit::Bob(Kit::AddIcon(window, "profiles/chef", {0, 80}, 124).object(), 4, 2.4f);
  Kit::AddLabel(window, "Sign in and show your friends what you have cooked.", {0, -60}, {480, 90},
                Kit::Body(28));
  AddConnectOrShare(window, Kit::Footer(window));
  menu.fbStartPopup = popup;
}

}  // namespace

// The order of the calls matters here: the two lists must be taken between the last menu button
// and the first popup. Popups added later lie over earlier ones.
void BuildMainMenu(Scene& scene) {
  Object& canvas = scene.canvas;
  auto& menu = scene.root.AddChild("GameStartController").Add<Menu>();
  Object& logo = AddTerrace(canvas, "chef/serve");
  Button& play = AddPlayButton(canvas);
  AddCornerButtons(canvas, menu);
  AddDeveloperButtons(canvas, menu);
  AddServiceButtons(canvas);
  // Skipping the first child relies on AddTerrace having run first and having added a single child
  // to the canvas. The logo is added by hand because it is not among the remaining children.
  std::vector<Ref<Object>> pieces(canvas.children().begin() + 1, canvas.children().end());
  pieces.emplace_back(logo);  // All but the terrace itself.

  auto& touch = menu.object().Add<DisableAllTouch>();
  // Play is among these buttons too, so switching off touch covers it as well.
  for (Button* button : canvas.GetAllBelow<Button>()) {
    button->restingOpacity = 1;
    touch.AllButtons.emplace_back(button->object());
  }
  // Set here because it needs the touch component, which exists only now. Touch is switched off
  // before the game is started. Both captured components sit on the controller, not on the stack.
  play.onClick = [&menu, &touch] {
    touch.DisableTouch();
    menu.PlayGameButton();
  };

  menu.settings = canvas.BuildChild("SettingsPopup", BuildSettingsPopup);
  // The holder is listed and not the button, so the whole pulsing area is covered.
  menu.settings->Add<PopupHandler>().ObjectsToDisable = {logo, Kit::Holder(play)};
  AddInvitation(canvas, menu);
  menu.dailyRewardPopup = canvas.AddChild("Calendar").Hidden();
  BuildCalendarPopup(*menu.dailyRewardPopup);
  // The list is moved away here, so pieces must not be used after this line.
  menu.privacyPopup = AddPrivacyPopup(canvas, std::move(pieces));
}

}  // namespace zest
