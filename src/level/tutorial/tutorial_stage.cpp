/*
 * Types a message onto the chalkboard, points at its subject and moves the board to where it hides
 * the least. Present only stores the message and marks it as not placed; the next OnAnimate with
 * the message active sets the pointer and then searches for a place, because the search reads the
 * positions of frame and hand. Afterwards the board stays put until a new message, a change of the
 * screen or an additional customer.
 */
#include "level/tutorial/tutorial_stage.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "data/sound/audio_controller.h"
#include "engine/draw/sprite.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "level/customer/customer_controller.h"

namespace zest {
namespace {

constexpr float kLettersPerSecond = 90;
constexpr float kGlideSeconds = 0.35f;

// Design pixels.
constexpr float kBoardMargin = 76, kLowestBoard = 132;
constexpr float kLightMargin = 62, kHandReach = 105;
constexpr Vec2 kUnseenStation{150, 96};
/// A customer with their order, from their seat.
constexpr Rect kCustomer{{-85, -22}, {205, 235}};
constexpr Vec2 kArrowFromSeat{0, 245};
/// How far the chef and the button stick out of the board.
constexpr float kChefOverhang = 104, kButtonOverhang = 42;
constexpr float kSearchStep = 16, kScreenMargin = 10;

// What a covered square pixel counts for when a place is chosen, and a pixel of the way there.
constexpr float kSubjectWeight = 100, kButtonWeight = 10, kDistanceWeight = 4;

Rect Grown(const Rect& area, float margin) { return {area.low - margin, area.high + margin}; }
Rect Moved(const Rect& area, Vec2 by) { return {area.low + by, area.high + by}; }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.low, b.low), glm::max(a.high, b.high)}; }

// Zero for areas that do not meet, so a distant obstacle adds nothing to the cost of a place.
float Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
}

void Cover(Object& widget, const Rect& area) { widget.At(area.Centre()).Sized(area.Size()); }

}  // namespace

void TutorialStage::Present(std::string text, Vec3 place, const TutorialCue& newCue) {
  cue = newCue;
  perch = nullptr;
  chef->SetActive(true);
  wholeText = std::move(text);
  lettersTyped = 0;
  // Needs wholeText, and leaves the label empty, which is how Type knows that a message begins.
  FitBoard();
  okImg->SetActive(cue.hasButton);
  // The steps of a lesson leave the board where it is for as long as they can.
  if (std::exchange(wishedPlace, place) != place)
    restingPlace = OnStage(Camera::Main().ViewportToWorld(place));
  // Not placed yet: the tap that led here may still move the subject.
  isPlaced = false;
}

// Leaves isPlaced alone, so the board does not move; hand, frame and arrow disappear at once.
void TutorialStage::DropSubject() {
  cue.subject = nullptr;
  cue.seat.reset();
  PlacePointer();
}

void TutorialStage::RaiseOver(const Object& popup) {
  // Going to the front first settles the popup's index before it is read. With the stage at 2 and
  // the popup at 5, the popup slides to 4 and the stage then takes 5, right above it.
  object().BringToFront();
  object().SetSiblingIndex(popup.SiblingIndex() + 1);
}

// Has to follow Present, which clears the perch and leaves the board to be placed by OnAnimate.
void TutorialStage::PerchOn(Object& place) {
  perch = place;
  chef->SetActive(false);
}

// Being back at its own index also makes Obstacles count customers and stations again.
void TutorialStage::Lower() { object().SetSiblingIndex(ownSiblingIndex); }

void TutorialStage::OnAnimate() {
  if (!message->IsActive()) return;
  Type();
  const std::size_t customers = CustomerController::Present().size();
  // True only when the number has grown: from 2 to 3 the board looks for a new place, from 3 to 2
  // the number is just noted.
  const bool hasNewcomer = std::exchange(customersAvoided, customers) < customers;
  if (isPlaced && !hasNewcomer) return;
  if (!isPlaced) PlacePointer();
  restingPlace = perch ? OnStage(perch->Position()) : ClearestPlaceNear(restingPlace);
  // A new message appears in its place at once, while one already placed glides aside for a
  // newcomer. Real time keeps the glide going while the game's clock stands still.
  MoveLocalTo(*message, Vec3(restingPlace, 0), isPlaced ? kGlideSeconds : 0, {.realTime = true});
  isPlaced = true;
}

void TutorialStage::FitBoard() {
  // The whole text goes in for measuring and out again. A label 40 high would give 116, so the
  // board takes its least height of 132; one of 80 gives 156.
  label->text = wholeText;
  label->object().size.y = label->PreferredHeight();
  board->size.y = std::max(label->object().size.y + kBoardMargin, kLowestBoard);
  label->text.clear();
}

// A word at a time, so that none starts on one line and jumps to the next.
void TutorialStage::Type() {
  if (label->text == wholeText) return;
  if (label->text.empty()) PlaySound(Sound::ChalkSound, object());
  lettersTyped += kLettersPerSecond * Time::RealDelta();
  // Cuts at the first space from the letter reached. "Serve Customer" shows "Serve" up to letter 5
  // and the whole from letter 6, where find returns npos and substr takes everything.
  label->text = wholeText.substr(0, wholeText.find(' ', static_cast<std::size_t>(lettersTyped)));
}

void TutorialStage::PlacePointer() {
  const bool hasSubject(cue.subject);
  const Rect area = hasSubject ? AreaOf(*cue.subject) : Rect();
  Rect lit = hasSubject ? Grown(area, kLightMargin) : area;
  if (cue.seat) {
    lit = Union(lit, Grown(AreaOfSeat(*cue.seat), kLightMargin));
    arrow->At(OnStage(*cue.seat) + kArrowFromSeat);
  }
  Cover(*light, {glm::round(lit.low), glm::round(lit.high)});
  light->opacity = cue.darkness;
  light->Child(0).SetActive(hasSubject);
  arrow->SetActive(cue.seat.has_value());

  Cover(*frame, area);
  frame->SetActive(hasSubject && cue.hasFrame);
  frame->Get<Button>()->SetEnabled(cue.frameIsButton);
  hand->SetActive(hasSubject && cue.hasHand);
  // Placed even when hidden, since Obstacles measures from the hand for every subject.
  PlaceHand(area);
}

/// It comes from below and from the right, unless the screen ends there.
void TutorialStage::PlaceHand(const Rect& area) {
  constexpr float kOffCentre = 0.16f;
  // On a canvas 1920 wide the limit is 960 - 105 = 855: a subject centred at 900 gets the hand
  // mirrored to its left.
  const Vec2 corner = Screen::CanvasSize() / 2.0f - kHandReach;
  const Vec2 mirror(area.Centre().x > corner.x ? -1 : 1, area.Centre().y < -corner.y ? -1 : 1);
  hand->localScale = Vec3(mirror, 1);
  hand->At(area.Centre() + area.Size() * kOffCentre * mirror * Vec2(1, -1));
}

std::vector<TutorialStage::Obstacle> TutorialStage::Obstacles() const {
  std::vector<Obstacle> obstacles;
  if (cue.subject) {
    // The far end of the hand, on the side given by the signs in its scale. As a rectangle without
    // size it stretches the subject's area that far.
    const Vec2 wrist = Vec2(hand->localPosition) + Vec2(hand->localScale) * Vec2(kHandReach, -kHandReach);
    const Rect withHand =
        Union(Grown(Rect::Around(Vec2(frame->localPosition), frame->size), kLightMargin / 2), {wrist, wrist});
    obstacles.push_back({withHand, kSubjectWeight});
  }
  for (const Button* button : object().parent()->GetAllBelow<Button>()) {
    if (button->IsLive() && !button->object().IsWithin(object())) {
      obstacles.push_back({AreaOf(button->object()), kButtonWeight});
    }
  }
  // Over a popup the kitchen below no longer matters, so only subject and buttons count.
  const bool isOverPopup = object().SiblingIndex() != ownSiblingIndex;
  if (isOverPopup) return obstacles;

  for (const auto customer : CustomerController::Present()) {
    obstacles.push_back({AreaOfSeat(customer->destination)});
  }
  const auto avoid = [&](const std::vector<Ref<Object>>& things) {
    for (const Ref<Object> thing : things) {
      if (thing && thing->IsActive()) obstacles.push_back({AreaOf(*thing)});
    }
  };
  avoid(keepClear);
  if (cue.subject) avoid(lessonStations);
  return obstacles;
}

Vec2 TutorialStage::ClearestPlaceNear(Vec2 home) const {
  Rect outline = Rect::Around(Vec2(0), board->size);
  // The outline reaches further left for the chef, and further down if there is a button, so the
  // range below keeps those on the screen too.
  outline.low -= Vec2(kChefOverhang, cue.hasButton ? kButtonOverhang : 0);
  const Vec2 corner = Screen::CanvasSize() / 2.0f - kScreenMargin;
  const Rect range{-corner - outline.low, corner - outline.high};
  const std::vector<Obstacle> obstacles = Obstacles();

  Vec2 best = home;
  float lowestCost = std::numeric_limits<float>::max();
  const auto consider = [&](Vec2 place) {
    // One pixel of way costs 4, as much as covering 4 square pixels of a customer; a single one of
    // the subject costs 100, or 25 pixels of way.
    float cost = kDistanceWeight * glm::distance(place, home);
    for (const auto& [area, weight] : obstacles) cost += weight * Overlap(Moved(outline, place), area);
    if (cost >= lowestCost) return;
    lowestCost = cost;
    best = place;
  };
  // Comes before the grid, and a later place must be strictly cheaper, so the board stays near its
  // wish when nothing is gained by moving.
  consider(glm::clamp(home, range.low, range.high));
  const glm::ivec2 steps = glm::floor(range.Size() / kSearchStep);
  for (int row = 0; row <= steps.y; ++row) {
    for (int column = 0; column <= steps.x; ++column) consider(range.low + Vec2(column, row) * kSearchStep);
  }
  return best;
}

Vec2 TutorialStage::OnStage(Vec3 world) const { return Vec2(world - object().Position()) * kPixelsPerUnit; }

Rect TutorialStage::AreaOf(const Object& thing) const {
  const Sprite* look = thing.Get<Sprite>();
  // Used for things without a size of their own: the picture's size, or a fixed one where there is
  // no picture.
  const Vec2 drawn = look && look->picture ? look->picture.Size() : kUnseenStation;
  return Rect::Around(OnStage(thing.Position()), thing.size == Vec2(0) ? drawn : thing.size);
}

Rect TutorialStage::AreaOfSeat(Vec3 seat) const { return Moved(kCustomer, OnStage(seat)); }

}  // namespace zest
