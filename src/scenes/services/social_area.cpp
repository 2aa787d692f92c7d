/*
 * Lays out two sets of social buttons, for a menu corner and for use inside another window. Both
 * start from the same connect button with its reward on top. In the corner, FacebookMenusHandler
 * is given the connect button and a hidden profile card to work with; in the pair, CheckFbButton
 * is added to the parent of both buttons.
 */
#include "scenes/services/social_area.h"

#include "scenes/kit/kit.h"
#include "services/social/social_login.h"
#include "services/social/social_menus.h"

namespace zest {
namespace {

using Kit::Tint;

Button& AddConnectButton(Object& parent, std::string name) {
  Button& button =
      Kit::AddButton(parent, std::move(name),
                     {.text = "Connect", .icon = "icons/friends", .tint = Tint::kBlue, .size = {270, 88}});
  // The button is 88 high and ends at 44, while the pill reaches from 32 to 76, so it overlaps the
  // upper edge by 12. The amounts come from the login script's own constants, which keeps the
  // label in step with them.
  Object& reward = Kit::AddImage(button.object(), "ui/pill", {0, 54}, {226, 44}).object();
  Kit::AddAmount(reward, "icons/coin", fmt::format("+{}", Fb_Login_Script::kRewardCoins), {-44, 2}, 32);
  Kit::AddAmount(reward, "icons/gem", fmt::format("+{}", Fb_Login_Script::kRewardGems), {58, 2}, 32);
  return button;
}

Object& AddProfile(Object& area, FacebookMenusHandler& handler) {
  Object& card = Kit::AddImage(area, "ui/card", {70, 18}, {420, 140}).object().Hidden();
  card.SetName("Profile");
  Kit::AddImage(card, "profiles/guest", {-140, 3}, Vec2(104));
  // Same place and size as the guest portrait and added after it, so a loaded picture covers the
  // guest, who is seen until then.
  handler.profileImage = Kit::AddImage(card, {}, {-140, 3}, Vec2(104));
  handler.profileName = Kit::AddLabel(card, "", {12, 39}, {176, 36}, Kit::Heading(26));
  handler.loginLogoutBtn = Kit::AddButton(card, "LoginLogoutBtn", {.at = {12, -18}, .size = {180, 72}});
  // One button serves for signing in and out; the handler holds a background for either.
  handler.loginImg = "ui/button-green";
  handler.logoutImg = "ui/button-red";
  Kit::AddRoundButton(card, "ShareBtn", {.icon = "icons/share", .at = {152, 10}, .side = 80, .text = "Share"},
                      Call(handler, &FacebookMenusHandler::ShareButtonIsPressed));
  return Kit::PopIn(card);
}

}  // namespace

void AddSocialArea(Object& canvas) {
  Object& area = Kit::AddGroup(canvas, "SocialArea", {160, 64}).Anchored(Anchor::kBottomLeft);
  auto& handler = area.Add<FacebookMenusHandler>();
  handler.connectBtn = AddConnectButton(area, "ConnectBtn");
  handler.fbLogArea = AddProfile(area, handler);
}

void AddConnectOrShare(Object& parent, Vec2 at) {
  Object& pair = Kit::AddGroup(parent, "SocialButtons", at);
  AddConnectButton(pair, "FBConnectBtn");
  // Neither button is given a place of its own, so they lie on top of each other and only one
  // should be active at a time.
  Kit::AddButton(pair, "ShareBtn", {.text = "Share", .icon = "icons/share", .tint = Tint::kBlue});
  pair.Add<CheckFbButton>();
}

}  // namespace zest
