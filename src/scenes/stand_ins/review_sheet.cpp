#include "scenes/stand_ins/review_sheet.h"

#include "engine/io/prefs.h"
#include "scenes/kit/kit.h"
#include "scenes/stand_ins/sheet.h"

namespace zest {
namespace {

constexpr int kStars = 5;

void LightStars(const Object& row, int count) {
  for (int star = 0; star < kStars; ++star) {
    row.Child(star).Get<Image>()->picture = star < count ? "icons/star" : "icons/star-empty";
  }
}

}  // namespace

void ReviewSheet::LaunchReviewFlow(std::function<void()> finished) {
  if (Prefs::Flag(kShownKey)) return finished();
  Prefs::SetFlag(kShownKey, true);

  // The level's end plays on behind it, as on a phone.
  Object& card = Sheet::Open("ReviewSheet", "Enjoying Zestwick?", "Test review: your rating is sent nowhere",
                             {620, 390}, Sheet::Game::kGoesOn);
  Sheet::AddChoice(card, Sheet::Choice::kDecline, "Not Now", finished);
  Button& submit = Sheet::AddChoice(card, Sheet::Choice::kAccept, "Submit", finished);
  submit.interactable = false;
  Object& row = Sheet::AddPatch(card, "Stars", {0, 38}, {556, 120});
  for (int star = 1; star <= kStars; ++star) {
    Kit::AddPictureButton(row, fmt::format("Star{}", star), "icons/star-empty",
                          {Kit::InRow(star - 1, kStars, 100), 0}, Vec2(88), [&row, &submit, star] {
                            LightStars(row, star);
                            submit.interactable = true;
                          });
  }
}

}  // namespace zest
