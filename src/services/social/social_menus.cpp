/*
 * Keeps two sets of menu buttons in step with the login state held by Fb_Login_Script. That class
 * calls DealWithFBMenus and HandleFbBtns after a login or logout, and the menus also read the
 * state when they start. In FacebookMenusHandler, changes go through Unfold, which swaps the
 * connect button for the login area and then sets up the area's contents.
 */
#include "services/social/social_menus.h"

#include "data/sound/audio_controller.h"
#include "services/social/social_login.h"

namespace zest {
namespace {

constexpr float kSecondsBeforeButtonsChange = 1;

}  // namespace

void FacebookMenusHandler::OnCreate() {
  if (!instance) instance = Ref(*this);
}

void FacebookMenusHandler::OnStart() {
  connectBtn->onClick = Call(*this, &FacebookMenusHandler::ConnectBtnPressed);
  DealWithFBMenus(Fb_Login_Script::IsLoggedIn());
}

void FacebookMenusHandler::DealWithFBMenus(bool isLoggedIn) {
  if (isLoggedIn && Fb_Login_Script::ProfilePic()) {
    profileImage->picture = Fb_Login_Script::ProfilePic();
  } else if (isLoggedIn) {
    // The picture may arrive after the login. The area is still opened without it, and the routine
    // calls this method again once there is one.
    Start(WaitForProfilePic());
  }
  Start(EnableFbArea());
}

Routine FacebookMenusHandler::WaitForProfilePic() {
  co_await Until([] { return bool(Fb_Login_Script::ProfilePic()); });
  // Asks for the login state anew, as the player may have signed out during the wait.
  DealWithFBMenus(Fb_Login_Script::IsLoggedIn());
}

Routine FacebookMenusHandler::EnableFbArea() {
  // Read before the wait, to tell an area that the player opens during it from one that was open
  // already. If a signed-out player presses connect half a second in, the area stays open. If it
  // was open from the start, as after a cancelled login, it folds.
  const bool wasFolded = !fbLogArea->IsActive();
  co_await Seconds(kSecondsBeforeButtonsChange);
  const bool openedMeanwhile = wasFolded && fbLogArea->IsActive();
  Unfold(openedMeanwhile || Fb_Login_Script::IsLoggedIn());
}

// One of the two is always there, so that a cancelled login can be tried again.
void FacebookMenusHandler::Unfold(bool unfolded) {
  fbLogArea->SetActive(unfolded);
  connectBtn->object().SetActive(!unfolded);
  // Repeated at each change, so that the button's action, picture and text match the present login
  // state.
  SetLoginLogoutBtn();
}

void FacebookMenusHandler::SetLoginLogoutBtn() {
  const bool isLoggedIn = Fb_Login_Script::IsLoggedIn();
  loginLogoutBtn->onClick = Call(
      *this, isLoggedIn ? &FacebookMenusHandler::LogoutBtnPressed : &FacebookMenusHandler::LoginBtnPressed);
  loginLogoutBtn->object().Get<Image>()->picture = isLoggedIn ? logoutImg : loginImg;
  loginLogoutBtn->object().GetBelow<Label>()->text = isLoggedIn ? "Sign Out" : "Sign In";
  profileName->text = isLoggedIn ? Fb_Login_Script::ProfileName() : "Guest";
  profileImage->object().SetActive(isLoggedIn);
}

void FacebookMenusHandler::ConnectBtnPressed() {
  PlayClick();
  Unfold(true);
}

void FacebookMenusHandler::LoginBtnPressed() {
  PlayClick();
  Fb_Login_Script::FBlogin();
}

void FacebookMenusHandler::LogoutBtnPressed() {
  PlayClick();
  Fb_Login_Script::FbLogout();
  // Folds the area at once, without the one-second wait of the refresh that FbLogout sets off.
  Unfold(false);
}

void FacebookMenusHandler::ShareButtonIsPressed() {
  PlayClick();
  Fb_Login_Script::Share();
}

void FacebookMenusHandler::PlayClick() { PlaySound(Sound::ButtonClick, object()); }

void CheckFbButton::OnCreate() {
  if (!instance) instance = Ref(*this);
  fbConnectBtn = object().FindChild("FBConnectBtn");
  shareBtn = object().FindChild("ShareBtn");
  fbConnectBtn->Get<Button>()->onClick = Fb_Login_Script::FBlogin;
  shareBtn->Get<Button>()->onClick = Fb_Login_Script::Share;
  // Must come after both children are found, since it switches each of them.
  HandleFbBtns();
}

void CheckFbButton::HandleFbBtns() {
  shareBtn->SetActive(Fb_Login_Script::IsLoggedIn());
  fbConnectBtn->SetActive(!Fb_Login_Script::IsLoggedIn());
}

}  // namespace zest
