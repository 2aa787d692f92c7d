/*
 * Connects the player to the social network, pays the login reward and holds the name and picture
 * that the menus show. OnCreate initializes the network, and SetInit picks up a login that lasted
 * from an earlier run. FBlogin leads to AuthCallBack, which updates the state, pays, and refreshes
 * the menus. The profile arrives separately, through answers that may come later. The menus read
 * isLoggedIn, so it must be changed before RefreshMenus is called.
 */
#include "services/social/social_login.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "engine/host/analytics.h"
#include "engine/io/application.h"
#include "engine/widgets/button.h"
#include "services/analytics/track_analytics.h"
#include "services/social/social_menus.h"

namespace zest {
namespace {

constexpr std::string_view kHasLoggedIn = "FBLogin";
constexpr const char* kInvitation = "This game is so good. come play with me.";

// Null unless both the component and the service exist, so code that has checked it may also use
// the instance.
SocialNetwork* Network() { return Fb_Login_Script::instance ? Service<SocialNetwork>::Get() : nullptr; }

}  // namespace

void Fb_Login_Script::OnCreate() {
  KeepOnlyFirst(instance.value(), *this);
  InitFB();
}

void Fb_Login_Script::InitFB() {
  SocialNetwork* network = Network();
  if (!network) return;
  if (network->IsInitialized()) {
    isLoggedIn = network->IsLoggedIn();
    network->ActivateApp();
  } else {
    // The second callback stops game time while a screen of the network's covers the game, and
    // starts it again afterwards.
    network->Initialize(Call(*this, &Fb_Login_Script::SetInit),
                        [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
  }
}

void Fb_Login_Script::SetInit() {
  if (Analytics* analytics = Service<Analytics>::Get()) analytics->Initialize();
  isLoggedIn = Network()->IsLoggedIn();
  Log::Info(isLoggedIn ? "FB is logged in" : "FB is not logged in");
  // A login kept from an earlier run only brings back the profile; the reward is paid in
  // AuthCallBack alone.
  if (!isLoggedIn) return;
  GetProfile();
  Network()->ActivateApp();
}

void Fb_Login_Script::FBlogin() {
  if (!Network()) return;
  Network()->LogIn({"public_profile", "email"}, instance->AnswerTo(&Fb_Login_Script::AuthCallBack));
}

void Fb_Login_Script::AuthCallBack(const Result& result) {
  // An error ends here, leaving the saved flag and the menus as they were. A cancelled login
  // without an error goes on, finds the player not logged in, saves false and refreshes the menus.
  if (!result.error.empty()) return Log::Error(result.error);
  if (Network()->IsLoggedIn()) {
    isLoggedIn = true;
    GetProfile();
    Log::Info("FB is logged in :)");
    TrackAnalytics::FBAnalyticsFbLogin(true);
    // Added to what the player has: 50 coins and 3 gems become 250 and 13.
    Prefs::Add(SharedPreferences::coinsCount, kRewardCoins);
    Prefs::Add(SharedPreferences::diamondsCount, kRewardGems);
  } else {
    Log::Error("FB is not logged in :(");
  }
  Prefs::SetFlag(kHasLoggedIn, Network()->IsLoggedIn());
  RefreshMenus();
}

void Fb_Login_Script::FbLogout() {
  if (!Network()) return;
  Network()->LogOut();
  instance->isLoggedIn = false;
  RefreshMenus();
  TrackAnalytics::FBAnalyticsFbLogin(false);
}

void Fb_Login_Script::RefreshMenus() {
  // Either menu may be absent, so each is checked by itself.
  if (FacebookMenusHandler::instance) FacebookMenusHandler::instance->DealWithFBMenus(IsLoggedIn());
  if (CheckFbButton::instance) CheckFbButton::instance->HandleFbBtns();
}

void Fb_Login_Script::GetProfile() {
  Network()->Get(SocialNetwork::kNameQuery, AnswerTo(&Fb_Login_Script::DisplayUsername));
  Network()->Get(SocialNetwork::kPictureQuery, AnswerTo(&Fb_Login_Script::DisplayProfilePic));
}

void Fb_Login_Script::DisplayUsername(const Result& result) {
  // A failed request keeps the earlier name, while a reply without the field empties it.
  if (!result.error.empty()) return Log::Info(result.error);
  const auto name = result.fields.find(SocialNetwork::kNameField);
  profileName = name == result.fields.end() ? "" : name->second;
}

void Fb_Login_Script::DisplayProfilePic(const Result& result) {
  // Without a picture in the reply nothing changes, so a menu that waits for the first picture
  // goes on waiting.
  if (result.picture) profilePic = Picture::FromBitmap("ProfilePic", *result.picture);
}

void Fb_Login_Script::Share() {
  const SocialNetwork::Post post{Prefs::GetString(SharedPreferences::packageURL),
                                 Prefs::GetString(SharedPreferences::GameTitle), kInvitation};
  Log::Info("TITLE:\t{}", post.title);
  Log::Info("CAPTION:\t{}", post.link);
  Log::Info("MSG:\t{}", post.description);
  if (Network()) Network()->ShareLink(post, ShareCallback);
}

void Fb_Login_Script::ShareCallback(const Result& result) {
  // Cancelling is tested first, so it is never logged as an error. A result with no error and an
  // empty reply logs nothing.
  if (result.cancelled) {
    Log::Info("Share Cancelled");
  } else if (!result.error.empty()) {
    Log::Info("Error on share! {}", result.error);
  } else if (!result.rawReply.empty()) {
    Log::Info("Success on share");
  }
}

SocialNetwork::Answer Fb_Login_Script::AnswerTo(void (Fb_Login_Script::*handler)(const Result&)) {
  // Binds a member function to a Ref, so that an answer arriving after the component has gone is
  // dropped rather than run on it.
  return [self = Ref(*this), handler](const Result& result) {
    if (self) std::invoke(handler, *self, result);
  };
}

}  // namespace zest
