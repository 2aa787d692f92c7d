#include "scenes/stand_ins/review_sheet.h"

#include "engine/basics.h"
#include "scenes/kit/kit.h"
#include "scenes/stand_ins/sheet.h"

namespace zest {
namespace {

constexpr int kStars = 5;
/// By then the game has opened its own prompt, if one is due.
constexpr float kSecondsToCome = 0.8f;

void LightStars(const Object& row, int count) {
  for (int star = 0; star < kStars; ++star) {
    row.Child(star).Get<Image>()->picture = star < count ? "icons/star" : "icons/star-empty";
  }
}

void OpenSheet(const std::function<void()>& finished) {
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

}  // namespace

void ReviewSheet::LaunchReviewFlow(std::function<void()> finished) {
  Object& timer = Scenes::Root().AddChild("ReviewTimer");
  timer.KeepAlive();
  timer.Add<Component>().AfterReal(kSecondsToCome, [&timer, finished] {
    timer.Destroy();
    // Being asked twice at once would cost a star, so it leaves that win to the game's prompt.
    if (Prefs::Flag(kShownKey) || FindByName("Vog_RatePopUp(copy)")) return finished();
    Prefs::SetFlag(kShownKey, true);
    OpenSheet(finished);
  });
}

}  // namespace zest
