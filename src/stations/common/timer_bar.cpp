/*
 * Drives the dials over the cookware. Reset empties a bar, Fill or Run moves it on once a frame,
 * and Run hides it when full. A bar stays full while hidden, so it needs a Reset before it can run
 * again.
 */
#include "stations/common/timer_bar.h"

#include <fmt/format.h>

#include "engine/core/find.h"
#include "engine/core/time.h"

namespace zest {

TimerBar::TimerBar(Object& dial) : image(dial.Get<Sprite>()), outline(dial.FindChild("Outline")) {}

void TimerBar::Reset() {
  completed = false;
  if (!image) return;
  image->SetFillAmount(0);
  image->object().SetActive(true);
  SetActive(outline, false);
}

void TimerBar::Fill(float seconds) {
  if (!image || IsFull()) return;
  SetActive(outline, true);
  // Each frame adds its share: 0.02 s of a 4 s filling adds 0.005. A time of 0 fills the dial at
  // once and avoids the division.
  image->SetFillAmount(seconds > 0 ? image->FillAmount() + Time::Delta() / seconds : 1);
}

void TimerBar::Run(float seconds) {
  Fill(seconds);
  // `completed` makes the hiding happen once per filling, however often Run is called afterwards.
  if (!IsFull() || completed) return;
  completed = true;
  Hide();
}

void TimerBar::Hide() {
  SetActive(outline, false);
  if (image) image->object().SetActive(false);
}

void CookingBars::Find(int dishID, int slot) {
  const auto take = [&](TimerBar& bar, std::string_view colour) {
    // Slots count from 0 and the dials' names from 1: kind 3 in slot 0 has "Green3_1".
    Object* dial = FindByPath(fmt::format("TimerHolderCanvas/Timers/{}{}_{}", colour, dishID, slot + 1));
    if (dial) bar = TimerBar(*dial);
    bar.Reset();
  };
  take(GreenImage, "Green");
  take(RedImage, "Red");
}

void CookingBars::Hide() {
  RedImage.Hide();
  GreenImage.Hide();
}

}  // namespace zest
