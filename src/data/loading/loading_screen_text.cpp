/*
 * Puts a randomly picked tip into a label every two seconds of real time, as long as the label
 * exists.
 */
#include "data/loading/loading_screen_text.h"

#include "engine/basics.h"

namespace zest {
namespace {

constexpr int kTipCount = 6;
constexpr float kSecondsPerTip = 2;

}  // namespace

void LoadingScreenText::OnCreate() {
  if (!thisText) thisText = object().Get<Label>();
  thisText->text = " ";
}

std::string LoadingScreenText::GetScreenText() const {
  const int index = Random::Range(0, static_cast<int>(loadingText.size()));
  // An index of 6 or more, possible once the list holds more than six tips, gives a blank instead.
  if (index < kTipCount) return loadingText.at(index);
  Log::Info("this is invalid index of the array you defined and trying to access {}", index);
  return " ";
}

Routine LoadingScreenText::ShowTips() {
  while (thisText) {
    thisText->text = GetScreenText();
    co_await RealSeconds(kSecondsPerTip);
  }
}

}  // namespace zest
