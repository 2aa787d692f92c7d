/*
 * Takes a glass through filling, full, dragged and awaiting an answer, and then back to empty or
 * to its place. FillGlass merely animates; `currentTimer` decides when the drink is ready. After a
 * drop the customer answers through two flags, which TakeAnswer looks at every frame while
 * `servedCustomer` is set.
 */
#include "stations/drag/drag_drink.h"

#include "engine/io/input.h"
#include "stations/drag/dragging.h"

namespace zest {
namespace {

constexpr float fillGlassRate = 0.25f;
constexpr int kFirstRepeatedFrame = 3, kLastFillFrame = 4, kFullFrame = 5;

}  // namespace

void DrinksPrepHandler::OnStart() {
  initialPosition = object().Position();
  initialTag = object().tag();
  spriteRenderer = object().Get<Sprite>();
  // Must be read before FillGlass starts to change the picture, or emptyCup could not restore it.
  emptyCupSprite = spriteRenderer->picture;
  Start(FillGlass());
}

void DrinksPrepHandler::OnFrame() {
  currentTimer += Time::Delta();
  if (!isDrinkReady && currentTimer >= prepTime) BecomeFull();
  if (isDrinkReady) checkPlayerTouch();
  if (servedCustomer) TakeAnswer();
}

Routine DrinksPrepHandler::FillGlass() {
  co_await NextFrame();
  // The frames run 0, 1, 2, 3, 4, 3, 4 and so on until the routine is stopped.
  for (int frame = 0;; frame = frame == kLastFillFrame ? kFirstRepeatedFrame : frame + 1) {
    spriteRenderer->picture = animationSprites[frame];
    co_await Seconds(fillGlassRate);
  }
}

void DrinksPrepHandler::BecomeFull() {
  isDrinkReady = true;
  Log::Info("isDrinkReady: True");
  // Otherwise FillGlass would soon paint over the full glass.
  StopAllRoutines();
  spriteRenderer->picture = animationSprites[kFullFrame];
}

void DrinksPrepHandler::checkPlayerTouch() {
  if (IsTouched(object(), DragTag::kDrink)) {
    isDrinkDragged = true;
    object().Tagged(DragTag::kDraggedDrink);
    Log::Info("isDrinkDragged: True");
  }
  // Once begun, the drag depends on the pointer alone, so a fast finger may leave the glass
  // without dropping it.
  if (isDrinkDragged) Input::IsPointerDown() ? followInputPosition() : checkCorrectDrinkPlacement();
}

void DrinksPrepHandler::followInputPosition() { FollowPointer(object()); }

void DrinksPrepHandler::checkCorrectDrinkPlacement() {
  servedCustomer = FindRecipient(&CustomerController::isCloseEnoughToDrinkDelivery, "Drink");
  // With nobody near, the glass goes back at once; otherwise it stays where it was dropped until
  // the answer comes.
  servedCustomer ? servedCustomer->ReceiveDrinkOrder() : resetPosition();
  isDrinkDragged = false;
  object().Tagged(initialTag);
}

void DrinksPrepHandler::TakeAnswer() {
  // Reading a flag also clears it, so an old answer cannot count for the next drink.
  const bool wasTaken = std::exchange(servedCustomer->wasDrinkOrderCorrect, false);
  if (!wasTaken && !std::exchange(servedCustomer->wasDrinkOrderInCorrect, false)) return;
  servedCustomer = nullptr;
  resetPosition();
  // A refused drink returns to its place still full and can be offered again.
  if (wasTaken) emptyCup();
}

void DrinksPrepHandler::emptyCup() {
  Log::Info("emptyCup()");
  spriteRenderer->picture = emptyCupSprite;
  // Timer and flag are set back together; with the old time left in place the glass would be full
  // again in the next frame.
  currentTimer = 0;
  isDrinkReady = false;
  Start(FillGlass());
}

}  // namespace zest
