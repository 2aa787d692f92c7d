/*
 * Tests that a popup takes one press, keeps presses from what lies behind it, and can be used
 * again after an interrupted closing. The shared setup puts a button behind a popup and counts
 * presses, payouts and finished closings, which the tests compare together. It also stops the
 * game's time, so the popup's own movements must run without it.
 */
#include "data/view/disable_all_touch.h"
#include "scenes/kit/kit.h"
#include "support/game_test.h"

namespace zest {
namespace {

class Popups : public GameTest {
 protected:
  /// A shop button in a corner, under a popup whose button pays out and closes it.
  void OpenPopupOverAButton() {
    Launch([this](Scene& scene) {
      Kit::AddButton(scene.canvas, "Behind", {.at = {-500, 300}}, [this] { ++pressesBehind; });
      popup = scene.canvas.AddChild("Gift").Add<Popup>();
      Kit::AddButton(Kit::AddPopup(*popup, {}), "Collect", {}, [this] {
        ++payouts;
        popup->Close([this] { ++closings; });
      });
    });
    Time::SetScale(0);
    Wait(0.5s);
  }

  Ref<Popup> popup;
  int pressesBehind = 0, payouts = 0, closings = 0;
};

TEST_F(Popups, TakeNoSecondPressWhileClosingAndLetNoneThrough) {
  OpenPopupOverAButton();
  TapOn(Shown("Behind"));
  Tap("Collect");
  TapOn(Shown("Collect"));
  TapOn(Shown("Behind"));
  // Closing is already under way, so this second call must be ignored along with its callback;
  // otherwise closings would reach 2.
  popup->Close([this] { ++closings; });
  UntilGone("Gift");
  EXPECT_EQ(std::tuple(pressesBehind, payouts, closings), std::tuple(0, 1, 1));
}

TEST_F(Popups, WorkAgainAfterBeingHiddenHalfWayThroughClosing) {
  OpenPopupOverAButton();
  Tap("Collect");
  // Hiding it breaks off the closing, whose callback then never runs. The popup must come back
  // fully visible and pay again, which gives two payouts but one closing.
  popup->object().SetActive(false);
  popup->object().SetActive(true);
  Wait(1s);
  EXPECT_EQ(Shown("Window").opacity, 1);
  Tap("Collect");
  UntilGone("Gift");
  EXPECT_EQ(std::tuple(payouts, closings), std::tuple(2, 1));
}

TEST_F(Popups, DisablingTouchSkipsEmptyEntries) {
  OpenPopupOverAButton();
  auto& touch = Shown("Gift").Add<DisableAllTouch>();
  touch.ObjectToDisable = {Shown("Dimmer")};
  // The empty entry stands first, so stopping at it would leave the real button enabled.
  touch.AllButtons = {nullptr, Shown("Collect")};
  touch.DisableTouch();
  EXPECT_FALSE(CanTap("Collect"));
  EXPECT_TRUE(CanTap("Behind"));
}

TEST_F(Popups, InformationShowsTheTopicAskedFor) {
  Launch([](Scene&) {});
  for (const bool second : {false, true}) {
    // The first pass leaves the topic unset and must show the default one.
    if (second) SetInt("InfoPopupID", 2);
    const Ref<Object> info = OpenTemplate("InfoPopup");
    Wait(0.5s);
    EXPECT_EQ(Shows("costs a life"), !second);
    EXPECT_EQ(Shows("faster refill"), second);
    Tap("OK");
    Wait(0.6s);
    // The reference tests false once its object is destroyed, so the popup must be removed and not
    // merely hidden.
    EXPECT_FALSE(info);
  }
}

}  // namespace
}  // namespace zest
