// The player's connection to the social network: signing in for a reward, the profile, and sharing the game.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/static.h"
#include "engine/draw/picture.h"
#include "services/social/social_network.h"

namespace zest {

/// Kept alive. Without it or a network, the static operations do nothing.
class Fb_Login_Script : public Component {
 public:
  /// Paid at every login.
  static constexpr int kRewardCoins = 200, kRewardGems = 10;

  static inline Static<Ref<Fb_Login_Script>> instance;

  static bool IsLoggedIn() { return instance && instance->isLoggedIn; }
  static std::string ProfileName() { return instance ? instance->profileName : ""; }
  /// Empty until it has arrived.
  static Picture ProfilePic() { return instance ? instance->profilePic : Picture(); }

  static void FBlogin();
  static void FbLogout();
  /// A post with the link of the game's store page.
  static void Share();

 private:
  using Result = SocialNetwork::Result;

  void OnCreate() override;
  void InitFB();
  void SetInit();
  void GetProfile();
  void AuthCallBack(const Result& result);
  void DisplayUsername(const Result& result);
  void DisplayProfilePic(const Result& result);
  static void ShareCallback(const Result& result);
  static void RefreshMenus();
  SocialNetwork::Answer AnswerTo(void (Fb_Login_Script::*handler)(const Result&));

  bool isLoggedIn = false;
  std::string profileName;
  Picture profilePic;
};

}  // namespace zest
