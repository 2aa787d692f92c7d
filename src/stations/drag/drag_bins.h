// Bins from which an ingredient or a dressing is pulled out by the finger, and the one for rubbish.
#pragma once

#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/templates.h"
#include "stations/main/trash_bin.h"

namespace zest {

/// Gives one item a second at most, and none while the hand is full. Its object has a SoundSource.
class IngredientsController : public Component {
 public:
  static constexpr Vec3 kItemScale{0.17f, 0.01f, 0.135f};
  static constexpr float delayTime = 1;
  static inline Static<bool> itemIsInHand;

  std::vector<Template> ingredientsArray;  ///< Each with a Collider and a ProductMover.
  int factoryID = 1;                       ///< Its entry of those, from 1.
  std::string itemPick;                    ///< A sound clip.

 private:
  void OnFrame() override;
  void CreateItem();

  bool canCreate = true;
};

/// Makes a portion in every frame in which it is touched. Its object has a Sprite.
class DressingIngredientsHandler : public Component {
 public:
  /// The dressing that comes in a bottle, which is itself picked up.
  static constexpr int kBottle = 3;
  static constexpr Vec3 kBottleScale{0.2f, 0.01f, 0.125f}, kPortionScale{0.075f, 0.075f, 0.125f};

  std::vector<Template> ingredientsArray;
  int factoryID = 1;

 private:
  void OnFrame() override;
  void placeDressing();
};

/// Reaches further than the restaurants' bins.
class TrashBinController : public TintingTrashBin {
 public:
  static constexpr float kTrashReach = 2;

  explicit TrashBinController(int restaurant) : TintingTrashBin(restaurant, kTrashReach) {}
};

}  // namespace zest
