/*
 * Creates items under the finger. An ingredient bin is held back by two things: `itemIsInHand`,
 * shared by all such bins until the pointer is up, and its own `canCreate`, which returns after a
 * delay. A dressing bin has neither and creates a portion in each touched frame.
 */
#include "stations/drag/drag_bins.h"

#include "engine/io/input.h"
#include "engine/io/tap_target.h"
#include "level/level_controller.h"
#include "stations/drag/dragging.h"
#include "stations/drag/product_mover.h"

namespace zest {
namespace {

constexpr Vec3 kInFrontOfBin{0, 0, -1};

}  // namespace

void IngredientsController::OnFrame() {
  if (!itemIsInHand && IsTouched(object(), DragTag::kIngredient)) CreateItem();
  if (!Input::IsPointerDown()) itemIsInHand = false;
}

void IngredientsController::CreateItem() {
  // A refused touch changes nothing, so holding the finger on the bin tries again in the next
  // frame.
  if (!canCreate || MainGameController::gameIsFinished || MainGameController::deliveryQueueIsFull) return;
  const Template& original = ingredientsArray.at(factoryID - 1);
  Object& item = InstantiateFacing(original, Scenes::Root(), original.name, kItemScale);
  item.Tagged(DragTag::kQueueItem).SetPosition(object().Position() + kInFrontOfBin);
  Ref(item.Get<Collider>())->SetEnabled(false);
  // The item is told its kind here, the same number from 1 that chose its template.
  Ref(item.Get<ProductMover>())->factoryID = factoryID;

  const Ref<SoundSource> voice = object().Get<SoundSource>();
  voice->clip = itemPick;
  // A clip that is still playing is not started over.
  if (!voice->IsPlaying()) voice->Play();

  itemIsInHand = true;
  canCreate = false;
  // Letting go does not shorten the wait: released after 0.3 s, the bin still needs another 0.7 s.
  After(delayTime, [this] { canCreate = true; });
}

void DressingIngredientsHandler::OnFrame() {
  if (IsTouched(object(), DragTag::kIngredient)) placeDressing();
}

void DressingIngredientsHandler::placeDressing() {
  const bool isBottle = factoryID == kBottle;
  // The bottle itself is picked up, so its picture leaves the shelf; for other dressings the
  // container stays visible.
  if (isBottle) ShowPicture(object(), false);
  InstantiateFacing(ingredientsArray.at(factoryID - 1), object(), std::to_string(factoryID),
                    isBottle ? kBottleScale : kPortionScale)
      .SetPosition(object().localPosition);
}

}  // namespace zest
