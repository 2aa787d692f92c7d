// The social network's buttons in the menus, which follow whether the player is signed in.
#pragma once

#include "engine/core/object.h"
#include "engine/core/static.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"

namespace zest {

/// A connect button that unfolds into the player's picture and a button to sign in or out.
class FacebookMenusHandler : public Component {
 public:
  static inline Static<Ref<FacebookMenusHandler>> instance;

  Ref<Object> fbLogArea;
  Ref<Image> profileImage;
  Ref<Label> profileName;
  Ref<Button> connectBtn;
  Ref<Button> loginLogoutBtn;
  Picture loginImg, logoutImg;

  /// The picture changes at once, and the buttons a second later.
  void DealWithFBMenus(bool isLoggedIn);
  void ConnectBtnPressed();
  void LoginBtnPressed();
  void LogoutBtnPressed();
  void ShareButtonIsPressed();

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine WaitForProfilePic();
  Routine EnableFbArea();
  void Unfold(bool unfolded);
  void SetLoginLogoutBtn();
  void PlayClick();
};

/// Shows its child "FBConnectBtn" or, once the player is signed in, its child "ShareBtn".
class CheckFbButton : public Component {
 public:
  static inline Static<Ref<CheckFbButton>> instance;

  void HandleFbBtns();

 private:
  void OnCreate() override;

  Ref<Object> fbConnectBtn;
  Ref<Object> shareBtn;
};

}  // namespace zest
