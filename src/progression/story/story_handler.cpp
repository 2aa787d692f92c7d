/*
 * Shows the story's pictures and captions, with storyCounter as the link between them. ChangeImg
 * shows the next picture after a pause and raises the counter; StartTypingText fades the text box
 * in and then looks up the caption for the counter's page. DisableTextbox empties the box and ends
 * a caption still on its way. ContinueBtnPressed records the story as finished before play is
 * prepared.
 */
#include "progression/story/story_handler.h"

#include <algorithm>
#include <array>

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/basics.h"
#include "progression/menu/first_play.h"

namespace zest {
namespace {

constexpr float kSecondsBeforeSkip = 22;
constexpr float kFastForward = 10;
constexpr float kFadeStep = 0.1f, kFadeStepSeconds = 0.05f;

constexpr std::array<const char*, StoryHandler::kPageCount> kCaptions{
    "Meet Tavi! A certified chef who woke up today & found out that the restaurant she worked at had to shut "
    "down because of unknown reasons! What a bad ending to a newly started job!",
    "If one door closes, another always opens! The next morning, Tavi read a poster that a famous food chain "
    "is hiring a chef through a competition for its latest franchise! Oo lala! Is this a sign?",
    "It is not going to be easy to get this job, she knew it. After all, it is a top class food chain, she "
    "will have lots of competition. She needs to prepare well for the interview!",
    "Good news! Tavi proved herself once again! She won the competition and got the job!",
    "This is a new beginning of her successful career!"};

}  // namespace

void StoryHandler::OnStart() {
  After(kSecondsBeforeSkip, [this] { SkipBtn->interactable = true; });
}

void StoryHandler::ChangeImg() { Start(ChangeImgAfterPause()); }

Routine StoryHandler::ChangeImgAfterPause() {
  co_await RealSeconds(kTurnSeconds);
  // The old count is the picture's index and the raised one its page number: the first call shows
  // storys[0] and leaves 1. After the last picture, further calls change nothing.
  if (storyCounter < std::ssize(storys)) storyImg->picture = storys[storyCounter++];
}

void StoryHandler::DisableTextbox() {
  Stop(captioning);  // Or a fast story could be left with the last page's caption under the next picture.
  storyTxt->text.clear();
  textBox->color.a = 0;
}

// The id is kept so that DisableTextbox can stop a fade that is still running.
void StoryHandler::StartTypingText() { captioning = Start(ShowCaption()); }

Routine StoryHandler::ShowCaption() {
  co_await EndOfFrame();
  while (textBox->color.a < 1) {
    // From clear to opaque takes about ten steps of 0.1, roughly half a second; min keeps rounding
    // from carrying the alpha above 1.
    textBox->color.a = std::min(1.0f, textBox->color.a + kFadeStep);
    co_await RealSeconds(kFadeStepSeconds);
  }
  // Looked up after the fade, so the caption follows the page that the counter has reached by
  // then.
  storyTxt->text = StoryTextString();
}

std::string StoryHandler::StoryTextString() const {
  // Page 1 has its caption at index 0. A count of 0, before the first picture, or one above
  // kPageCount gives no text instead of reading outside the array.
  return storyCounter >= 1 && storyCounter <= kPageCount ? kCaptions[storyCounter - 1] : "";
}

void StoryHandler::GoNext() {
  PlaySound(Sound::ButtonClick, object());
  Time::SetScale(kFastForward);
}

void StoryHandler::ContinueBtnPressed() {
  PlaySound(Sound::PlaySound, object());
  Prefs::SetFlag(SharedPreferences::isStoryFinished, true);
  PrepareForFirtTime();
}

}  // namespace zest
