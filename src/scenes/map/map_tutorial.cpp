/*
 * Builds the layer on which the map's tutorial plays: a guard against taps, a pointer and a
 * message box with the chef. AddMapTutorial creates the TutorialLevelScreen first, since the
 * helpers bind taps to its methods and store their objects in its fields. The guard is added
 * first, so the pointer and the box lie over it and can still be tapped.
 */
#include "scenes/map/map_tutorial.h"

#include "progression/map/tutorial_level_screen.h"
#include "scenes/kit/coaching.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

constexpr Vec2 kBoardSize{700, 176};

void AddIndicator(Object& layer, TutorialLevelScreen& tutorial) {
  Object& indicator = Kit::AddGroup(layer, "Indicator");
  indicator.Add<Button>(Call(tutorial, &TutorialLevelScreen::onChalkButton)).restingOpacity = 1;
  Kit::AddFocusFrame(indicator);
  Kit::AddHand(indicator, {-14, 18}).Anchored(Anchor::kBottomRight);
  tutorial.tutIndicationLayer = indicator;
}

void AddMessageBox(Object& layer, TutorialLevelScreen& tutorial) {
  Object& box = Kit::AddGroup(layer, "MessageBox");
  tutorial.TutMsgBox = Kit::PopIn(box);
  Object& board = Kit::AddChalkboard(box, kBoardSize, Call(tutorial, &TutorialLevelScreen::onChalkButton));
  // The text area is 570 by 108. Shifted by 22 it starts at -263, to the right of the chef's
  // portrait, which is centred at -380.
  tutorial.tutMsgText = Kit::AddLabel(board, "", {22, 10}, kBoardSize - Vec2(130, 68), Kit::Body(27, kWhite));
  Kit::Pulse(Kit::AddIcon(board, "icons/next", {kBoardSize.x / 2 - 44, -26}, 30).object(), 0.2f, 0.9f);

  const auto goOn = Call(tutorial, &TutorialLevelScreen::onTutorialImageButton);
  // The welcome goes on by a tap on the chef, so its hint makes the whole board do the same.
  Object& hint = Kit::AddGroup(board, "Continue", {0, 0}, kBoardSize);
  hint.Add<Button>(goOn);
  Kit::AddLabel(hint, "Tap to continue", {22, -48}, {300, 30}, Kit::Heading(22, Kit::kGold));
  // The reference is to the whole hint, button included. Hiding it therefore also gives taps on
  // the board back to onChalkButton.
  tutorial.continueTxtObj = hint;

  Kit::AddChefPortrait(box, {-kBoardSize.x / 2 - 30, 0}, 186, goOn);
}

}  // namespace

TutorialLevelScreen& AddMapTutorial(Object& canvas) {
  Object& layer = canvas.AddChild("Tutorial").FillParent();
  auto& tutorial = layer.Add<TutorialLevelScreen>();
  tutorial.tapGuard = layer.AddChild("TapGuard").FillParent();
  // The tutorial itself decides which places stay open to taps. It sits on the guard's parent, so
  // the captured reference lasts as long as the guard.
  tutorial.tapGuard->Add<TapBlocker>().letsThrough = [&tutorial](Vec3 at) {
    return tutorial.LetsThrough(at);
  };
  AddIndicator(layer, tutorial);
  AddMessageBox(layer, tutorial);
  return tutorial;
}

}  // namespace zest
