// The player's lives: five at most, one lost with each level that is lost or left.
#pragma once

#include <string>

#include "engine/core/static.h"
#include "engine/draw/label.h"

namespace zest {

/// Every scene that shows or spends lives holds one. It reads the saved lives when it is created, and saves
/// them with the moment of leaving, from which LIFESAddCounter catches up.
class InitScript : public Component {
 public:
  static constexpr int CapOfLife = 5;

  static inline Static<Ref<InitScript>> Instance;
  static inline Static<int> lifes;
  static inline Static<float> RestLifeTimer;      ///< Seconds to the next life; 0 or less is not running.
  static inline Static<std::string> DateOfExit;   ///< The date text from which time away is counted.
  static inline Static<std::string> timeForReps;  ///< What the refill display showed last.

  float TotalTimeForRestLifeHours = 0;  ///< Above 0, the refill display shows hours.
  Ref<Label> heartAmount;               ///< Optional.

  int GetLife();
  void AddLife(int count);
  /// Free while unlimited lives are active.
  void SpendLife(int count);
  void RestoreLifes();
  void SetHeartImages();
  void ShowBuyLifePopup();

 private:
  void OnCreate() override;
  void OnEnable() override { ReadDateOfExit("OnEnable"); }
  void OnStart() override { ReadDateOfExit("Onstart"); }
  void OnDisable() override;
  void OnBackground() override;

  void ReadDateOfExit(std::string_view occasion);
};

}  // namespace zest
