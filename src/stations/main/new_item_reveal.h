// Shows off, once, the dressings, starter bins and side-order machine that a level has just unlocked.
#pragma once

#include <vector>

#include "engine/scene/templates.h"

namespace zest {

class EnableDressingIngredient : public Component {
 public:
  std::vector<Ref<Object>> ingridents;  ///< The bins, by `factoryID` - 1.
  std::vector<Ref<Object>> dressings;   ///< By `dressingID` - 1.
  Ref<Object> sideOrder;                ///< The machine; may be absent.
  Template mParticles;

 private:
  void OnCreate() override;
  void OnStart() override;
  void HideLockedItems();
  Routine CheckItems();
  Routine CheckItemsForOtherRes();
  /// Whether this level is the first to show the item that `doneKey` stands for.
  bool ClaimReveal(int unlockLevel, std::string_view doneKey) const;
  bool ClaimDressing(int index, int flag) const;
  bool ClaimSideOrder() const;
  void Reveal(Ref<Object> item, bool isNew, bool triple = false);
  Routine ShowParticles(Vec3 position, bool triple);

  int restaurant = 0;
  int level = 0;
};

}  // namespace zest
