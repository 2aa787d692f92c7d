/*
 * Lays sheets over the running game. Cover makes a dimmed screen at layer 1000 under the scene
 * root and may hold time for as long as it is up, Open puts a titled card on it, and AddChoice
 * gives that card its buttons. Pressing a choice takes the whole cover away before the answer
 * runs.
 */
#include "scenes/stand_ins/sheet.h"

#include "engine/core/time_hold.h"
#include "engine/scene/screen.h"
#include "scenes/kit/kit.h"

namespace zest::Sheet {
namespace {

constexpr int kSheetLayer = 1000;
constexpr Color kPaper = Color::Hex(0xfbfdff);

}  // namespace

Object& Cover(std::string name, Game game) {
  Object& cover = Scenes::Root().AddChild(std::move(name));
  cover.KeepAlive();
  Canvas::AddToScreen(cover, kSheetLayer);
  Kit::AddDimmer(cover);
  if (game == Game::kStandsStill) Time::HoldFor(cover);
  return cover;
}

Object& AddPatch(Object& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  Object& patch = Kit::AddGroup(parent, std::move(name), at, size);
  patch.Add<Image>("ui/rounded").color = color;
  return patch;
}

Object& Open(std::string name, std::string title, std::string notice, Vec2 size, Game game) {
  Object& card = Kit::PopIn(AddPatch(Cover(std::move(name), game), "Card", {0, 0}, size, kPaper));
  Kit::AddLabel(card, std::move(title), {0, size.y / 2 - 54}, {size.x - 60, 52}, Kit::Heading(36, kSlate));
  Kit::AddLabel(card, std::move(notice), {0, 140 - size.y / 2}, {size.x - 60, 58}, Kit::Body(22, kMist));
  return card;
}

// The card must be a direct child of its cover, as Open leaves it, because the click removes
// `card.parent()`. An empty `answer` is allowed. On a card 620 wide a button is 268 wide and sits
// 144 left or right of the middle, which leaves 20 between the two.
Button& AddChoice(Object& card, Choice choice, std::string text, std::function<void()> answer) {
  const bool stressed = choice != Choice::kDecline;
  const Vec2 size{card.size.x / 2 - 42, 76};
  const float side = choice == Choice::kOnly ? 0.0f : stressed ? 1.0f : -1.0f;
  Object& button =
      AddPatch(card, stressed ? "AcceptBtn" : "DeclineBtn", {side * (size.x / 2 + 10), 66 - card.size.y / 2},
               size, stressed ? kAccent : kTray);
  Kit::AddLabel(button, std::move(text), {0, 0}, size - 20.0f, Kit::Heading(30, stressed ? kWhite : kSlate));
  return button.Add<Button>([&cover = *card.parent(), answer = std::move(answer)] {
    cover.SetActive(false);
    cover.Destroy();
    if (answer) answer();
  });
}

}  // namespace zest::Sheet
