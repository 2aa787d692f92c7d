// Watches the player's statistics in every scene, and shows a banner when an achievement is reached.
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/static.h"

namespace zest {

/// Kept alive. The banner is its object's first child.
class AchievementManager : public Component {
 public:
  static inline Static<Ref<AchievementManager>> instance;
  static inline Static<int> totalAchiev;     ///< Levels in the table, those of the empty id 0 included.
  static inline Static<int> completedAchie;  ///< Levels of the achievements that were found complete.

  static std::string_view GetStringById(int achiv_ID);

  /// Waits for the achievement's next level, and only that one. A level that was reached in an earlier run
  /// and not collected is reached again.
  Routine CheckMyStatus(int achivId, bool updateUI);

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine HideBanner();

  Ref<Object> achivBaner;
};

}  // namespace zest
