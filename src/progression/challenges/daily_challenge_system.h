// Today's challenges, and the hours of unlimited lives that they and other gifts bring.
#pragma once

#include <string>
#include <vector>

#include "data/date_text.h"
#include "engine/core/object.h"
#include "engine/core/static.h"

namespace zest {

/// Lives with the map. A challenge day begins with the first visit after the last one has ended.
class DailyChallengeSystem : public Component {
 public:
  struct Challenges {
    int PrefId;  ///< Its ChallengeKind.
    std::string ChalTitle;
    std::string ChalDiscp;
    int AmountNeeded;
    int TimeLimit;  ///< Hours.
  };

  static inline Static<Ref<DailyChallengeSystem>> instance;

  int chalDay = 0;
  DateTime curChalEndDate = kZeroDate;
  bool challengesAwailable = false;
  std::vector<Challenges> activeChal;
  DateTime unlimiteLifeDate = kZeroDate;

  /// Whether the player has come far enough for challenges.
  static bool AreUnlocked();

  /// Waits for the clock check, begins a new day if the last is over, and lists the day's challenges.
  Routine Init();
  static int UpdateChalDay(int challengeDay);
  /// With `getData` the saved goal of that kind; without, draws and saves a new one and gives 0.
  int GetSetNeededAmount(int value, bool getData) const;
  /// With `set` starts that kind's count again and gives 0; without, the count, which is 0 until accepted.
  static int GetProgressAmount(int value, bool set);

  /// Adds to the time that is still left.
  void AddUnlimitedLife(double hours);

 private:
  void OnCreate() override;
  void OnStart() override;
  void SetChallenge(int chalCount);
  Routine WaitForULTimeEnd();

  bool setNewValues = false;
};

}  // namespace zest
