/*
 * Builds the story as one long animation that runs by itself. BuildStoryScene makes the page,
 * title, curtain, caption and buttons, and gives StoryHandler the parts it works on. Telling then
 * supplies a pose, which moves curtain, title and zoom from the time alone, and events, which have
 * StoryHandler change pictures and type captions. A last event swaps the shortcuts for the
 * Continue button.
 */
#include "scenes/story/story_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/animator.h"
#include "progression/story/story_handler.h"
#include "progression/story/text_writter.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

using Kit::Tint;

/// When each page is called for, in seconds; the longer captions get the longer turns.
constexpr std::array<float, StoryHandler::kPageCount> kTurns{2.5f, 12, 22, 31, 37};
// Events are stored as shares of this length, so it must not be less than the last turn plus the
// caption's delay: 37 + 1 = 38 leaves 1.5 seconds for the last caption to be typed.
constexpr float kLength = 39.5f;
constexpr float kCaptionDelay = 1;
constexpr float kZoomPerSecond = 0.004f;

Object& AddTitlePage(Object& canvas) {
  Object& page = Kit::AddGroup(canvas, "TitlePage").FillParent(2);
  page.Add<Shade>(Color::Hex(0x148c8a));
  Kit::AddRays(page, {0, 60}, 1100).opacity = 0.4f;
  Kit::Bob(Kit::AddImage(page, "chef/face", {0, 110}).object(), 6, 2);
  TextStyle letters = Kit::Outlined(96, Kit::kGold);
  letters.font = Font::kScript;
  Kit::AddLabel(page, "Tavi's Story", {0, -120}, {900, 150}, letters)
      .object()
      .Add<TextWritter>()
      .letterPause = 0.08f;
  return page;
}

// The box starts fully transparent and the text empty; StoryHandler gets both, to show them when a
// caption is due.
void AddCaption(Object& canvas, StoryHandler& story) {
  Image& box = Kit::AddImage(canvas, "ui/card", {0, 76}, {1240, 124});
  box.object().Anchored(Anchor::kBottom);
  box.color.a = 0;
  story.textBox = box;
  story.storyTxt = Kit::AddLabel(box.object(), "", {0, 3}, {1200, 96}, Kit::Body(25));
}

Object& AddShortcuts(Object& canvas, StoryHandler& story) {
  Object& corner = Kit::AddGroup(canvas, "Shortcuts").Anchored(Anchor::kTopRight);
  Kit::AddButton(corner, "FasterBtn", {"Faster", "icons/play", Tint::kBlue, {-310, -54}, {200, 76}},
                 Call(story, &StoryHandler::GoNext));
  story.SkipBtn =
      Kit::AddButton(corner, "SkipBtn", {"Skip", "icons/next", Tint::kOrange, {-110, -54}, {180, 76}},
                     Call(story, &StoryHandler::ContinueBtnPressed));
  // Skip cannot be pressed at first; `story.SkipBtn` is the handle for enabling it. It calls the
  // same method as the Continue button at the end.
  story.SkipBtn->interactable = false;
  return corner;
}

// The outer group pops in and the inner one pulses, so the two effects work on different objects.
// The place stays hidden until the animation's last event.
Object& AddContinueButton(Object& canvas, StoryHandler& story) {
  Object& place = Kit::AddGroup(canvas, "Ending", {470, 78}).Anchored(Anchor::kBottom);
  Kit::AddButton(Kit::Pulse(Kit::AddGroup(place, "Pulse")), "ContinueBtn",
                 {.text = "Continue", .icon = "icons/next", .size = {260, 90}},
                 Call(story, &StoryHandler::ContinueBtnPressed));
  return Kit::PopIn(place).Hidden();
}

/// Each page draws slowly nearer, and the curtain is shut at the moment that its picture changes.
Animation Telling(StoryHandler& story, Ref<Object> title, Ref<Object> curtain) {
  Animation telling{.seconds = kLength};
  telling.pose = [title, curtain, page = Ref(story.storyImg->object())](Object&, float t) {
    float nearestChange = kLength, shownFor = 0;
    for (const float turn : kTurns) {
      // Below zero before a page's picture changes and above it afterwards. The change is reckoned
      // kTurnSeconds after the turn is called, so the curtain starts to close at the turn and is
      // open again two kTurnSeconds later.
      const float sinceChange = t * kLength - turn - StoryHandler::kTurnSeconds;
      nearestChange = std::min(nearestChange, std::abs(sinceChange));
      // The last positive value wins, which is the current page's only because kTurns rises. A
      // page shown for 10 seconds has grown to 1.04, and the next one starts again from 1 behind
      // the shut curtain.
      if (sinceChange > 0) shownFor = sinceChange;
    }
    // The title stays until the page has its first picture, so no separate event has to hide it.
    title->SetActive(!page->Get<Image>()->picture);
    curtain->opacity = std::max(0.0f, 1 - nearestChange / StoryHandler::kTurnSeconds);
    page->Scaled(1 + shownFor * kZoomPerSecond);
  };
  // For the turn at 12 seconds the first two events lie at 12 / 39.5 = 0.304, and the typing at 13
  // / 39.5 = 0.329. The old caption is dismissed before the new picture is called for.
  for (const float turn : kTurns) {
    telling.events.push_back({turn / kLength, Call(story, &StoryHandler::DisableTextbox)});
    telling.events.push_back({turn / kLength, Call(story, &StoryHandler::ChangeImg)});
    telling.events.push_back({(turn + kCaptionDelay) / kLength, Call(story, &StoryHandler::StartTypingText)});
  }
  return telling;
}

}  // namespace

void BuildStoryScene(Scene& scene) {
  Object& canvas = scene.canvas;
  auto& story = scene.root.AddChild("StoryHandler").Add<StoryHandler>();
  for (int page = 1; page <= StoryHandler::kPageCount; ++page) {
    story.storys.emplace_back(fmt::format("story/page{}", page));
  }
  story.storyImg = Kit::AddGroup(canvas, "Page").Add<Image>();
  Object& title = AddTitlePage(canvas);
  Object& curtain = Kit::AddGroup(canvas, "Curtain").FillParent(2);
  curtain.Add<Shade>(Kit::kCream);
  curtain.opacity = 0;
  AddCaption(canvas, story);
  Object& shortcuts = AddShortcuts(canvas, story);
  Object& ending = AddContinueButton(canvas, story);

  // Needs `storyImg` to be set already, since the pose takes its object right away.
  Animation telling = Telling(story, title, curtain);
  // The references are to objects on the canvas, not to locals, so they hold after this function
  // returns. The event has to be added before the animation is moved into the Animator.
  telling.events.push_back({1, [&shortcuts, &ending] {
                              shortcuts.SetActive(false);
                              ending.SetActive(true);
                            }});
  story.object().Add<Animator>().AddState("Story", std::move(telling));
}

}  // namespace zest
