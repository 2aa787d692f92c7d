// The first restaurant's guided day, and the messages with which its later levels introduce the rest of the
// game, one a level.
#pragma once

#include <vector>

#include "level/tutorial/level_tutorial.h"

namespace zest {

class TutorialRes06 : public LevelTutorial {
 public:
  /// Saved games hold these numbers. The stations move on the steps from kFry to kServeDrink.
  enum Step : int {
    kWelcome = 1,
    kFirstCustomers,
    kFry,
    kWait,
    kPlateUp,
    kDress,
    kServeDish,
    kServeDrink,
    kPraise,
    kWantMore,
    kSalad,
    kDishesTarget,
    kFries,
    kKetchup,
    kLikesTarget,
    kCandies,
    kPopcorn,
    kUpgrade,
    kGoal,
    kPause,
    kPauseBoosters,
    kCupcake,
    kBurnt = 25,
  };

  TutorialRes06() : LevelTutorial(6) {}

  // What the pointer points at.
  Ref<Object> buns, oven1, oven2, oven3, oven4, plate1, drink1, sideMachine;
  Ref<Object> hamfill, cheez, chickenFill, salad;  ///< The peas, the fries, the salad and the ketchup.
  Ref<Object> goalObj, pauseObj, boostersObj, candiesObj, cupcakeObj;
  // What the touch lock holds.
  std::vector<Ref<Object>> ObjectToDisable, AllButtons;

  /// The steps of the first day come again until the day has been finished; every other is shown once ever.
  void ShowThisTutorial(int id) override;
  /// Shows a step once ever, and stops the whole game a moment later.
  void ShowThisTutorialWP(int id);
  void DisableAll() override;
  void onChalkButton() override;
  void OnSubjectTapped() override;
  /// A tap on the chef, which answers the messages that are only talk.
  void DisableGameWinMsg();
  void HideLastMessageOnLevelComplete();
  void HideBlackImgOfToppings();
  void DisableTouch() { SetTouch(false); }
  void EnableTouch() { SetTouch(true); }

 private:
  void OnStart() override;
  void IntroduceFeature();
  void GiveBooster(int id, std::string_view stockKey);
  bool IsDone(int id) const { return Prefs::Flag(StepKey(restaurant, id)); }
  void SetTouch(bool on);

  void SetSimilerLines();
  std::string GetTutMessageAndPosition() override { return GetTutPositions(); }
  std::string GetTutPositions();
  void ShowFirstBurnDishTutorial(std::string_view stoveName) override;

  Routine ShowAfter(float seconds, int id);
  Routine ShowPauseTutorial(int id);
  Routine PointAtBooster();
  Routine StopTimer();
  Routine AwaitLevelEnd();

  int selectedLevel = 0;
};

}  // namespace zest
