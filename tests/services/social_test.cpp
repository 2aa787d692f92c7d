#include "scenes/stand_ins/local_board.h"
#include "scenes/stand_ins/local_profile.h"
#include "services/service_test.h"
#include "services/social/leaderboard.h"
#include "services/social/social_login.h"

namespace zest {
namespace {

class Social : public ServiceTest {
 protected:
  void SetUp() override {
    StartToMenu();
    SetInt("coinsCount", 0);
    SetInt("diamondsCount", 0);
  }

  void OpenSignInSheet() {
    // After a failed attempt the profile may still be open, with no ConnectBtn to tap.
    if (CanTap("ConnectBtn")) Tap("ConnectBtn");
    Wait(0.4s);
    Tap("Sign In");
    Wait(0.4s);
  }

  void Answer(std::string_view button) {
    Tap(button);
    Wait(1.5s);
  }
};

TEST_F(Social, EveryLoginPaysButBeingRememberedDoesNot) {
  OpenSignInSheet();
  EXPECT_EQ(Time::Scale(), 0);
  Tap("NameField");
  driver.Send({.kind = Event::Kind::kText, .text = "Mira"});
  Tap("Portrait1");
  Answer("Continue");
  EXPECT_TRUE(Sees("Mira"));
  EXPECT_EQ(Application::Pictures().PixelsOf(Fb_Login_Script::ProfilePic().name()).value().pixels,
            Application::Pictures().PixelsOf("profiles/lemon").value().pixels);

  StartToMenu();
  EXPECT_TRUE(Sees("Mira"));
  // Being signed in again after the relaunch adds nothing to the first 200 coins.
  EXPECT_EQ(Int("coinsCount"), 200);
  Wait(0.4s);
  Answer("Sign Out");
  // Signing out leaves the flag set, yet the next login pays again: 400 coins and 20 gems in all.
  EXPECT_TRUE(Flag("FBLogin"));
  OpenSignInSheet();
  Answer("Continue");
  EXPECT_EQ(Int("coinsCount"), 400);
  EXPECT_EQ(Int("diamondsCount"), 20);
  const Json in{{"Is_Login", true}}, out{{"Is_Login", false}};
  // The relaunch logs no event, so there are three and not four.
  EXPECT_EQ(Events("Facebook_Log_Events"), std::vector({in, out, in}));
}

TEST_F(Social, AFailedOrCancelledLoginPaysNothingAndCanBeTriedAgain) {
  StandInFor<LocalProfile, SocialNetwork>().fails = true;
  OpenSignInSheet();
  Answer("Continue");
  // A failure leaves the key unwritten, while cancelling below writes "false".
  EXPECT_FALSE(Prefs::Has("FBLogin"));
  OpenSignInSheet();
  Answer("Cancel");
  EXPECT_EQ(String("FBLogin"), "false");
  EXPECT_EQ(Int("coinsCount"), 0);
  EXPECT_TRUE(CanTap("ConnectBtn"));
}

TEST_F(Social, TheProfileStaysOpenWhenConnectIsPressedAsTheMenuAppears) {
  Scenes::Load(Scenes::CurrentName());
  // Presses the button while the menu is still appearing.
  Wait(0.2s);
  Answer("ConnectBtn");
  EXPECT_TRUE(CanTap("Sign In"));
}

TEST_F(Social, TheInvitationsButtonSignsInAndThenSharesTheStoreLink) {
  FindByPath("Canvas/FBStartPopup")->SetActive(true);
  Wait(0.5s);
  Answer("FBConnectBtn");
  Answer("Continue");
  EXPECT_FALSE(Sees("FBConnectBtn"));
  Answer("ShareBtn");
  EXPECT_TRUE(Sees(String("packageURL")));
  Answer("Post");
  EXPECT_TRUE(Logged("Success on share"));

  // With no link to share, an error is logged and no sheet opens.
  SetString("packageURL", "");
  Answer("ShareBtn");
  EXPECT_FALSE(Sees("ShareSheet"));
  EXPECT_TRUE(Logged("Error on share! "));
}

TEST_F(Social, TheBoardKeepsTheBestScoresAndOpensEvenWithoutASignIn) {
  EXPECT_TRUE(Logged("Received 0 scores"));
  // Six scores for a board of five: 11, the lowest, has to drop out.
  for (const int score : {30, 11, 50, 20, 60, 40}) Leaderboard::PostScore(score);
  // The failure has to be in place before the relaunched game tries to sign in, so it is set from
  // the launch hook.
  driver.beforeLaunch = [] { StandInFor<LocalBoard, LeaderboardService>().fails = true; };
  StartToMenu();
  EXPECT_TRUE(Logged("Failed to authenticate"));
  Answer("LeaderboardBtn");
  EXPECT_TRUE(Sees("60") && Sees("20"));
  EXPECT_FALSE(Sees("11") || Logged("Received 5 scores"));
}

}  // namespace
}  // namespace zest
