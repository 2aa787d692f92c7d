// Remembers whether the chosen level is a new one, or an old one replayed for its missing key.
#pragma once

#include "engine/basics.h"

namespace zest {

/// The flags are static because the first day is played before the map, and so this component, exists.
class MedilManger : public Component {
 public:
  static inline Static<Ref<MedilManger>> instace;
  static inline Static<bool> RePlayMedelLevel;
  static inline Static<bool> Is_newLevel;

  /// `level` is a global level.
  static void checkIfCurrentLevelIsPlayedAndNoMedil(int level);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace zest
