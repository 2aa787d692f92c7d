// The pizza restaurant's lessons: the pizza, the lasagne, and one message for each of its three toppings.
#pragma once

#include "level/tutorial/level_tutorial.h"

namespace zest {

/// A topping lesson is armed from the start of its level, but its message waits until there is a dish for the
/// topping and a customer for the dish.
class TutorialRes03 : public LevelTutorial {
 public:
  static inline Static<bool> ismainTut;  ///< The pizza or the lasagne is being taught.
  static inline Static<bool> isLasagneaTut, isMainDressing1Tut, isMainDressing2Tut;

  /// Whether the pizza or lasagne lesson, if one is running, asks for that step, and moves on if so.
  static bool Pass(int step);
  /// A dish has been served, which ends the pizza or the lasagne lesson.
  static void FinishDishLesson();

  static bool IsPizzaToppingArmed() { return isMainDressing1Tut || isMainDressing2Tut; }
  /// The dish for the armed topping is there: shows the message as soon as its customer is.
  static void AwaitCustomer();
  /// Whether that dressing may go on a dish now. The one that the message asks for ends the lesson.
  static bool PassTopping(int dressingID);

  TutorialRes03() : LevelTutorial(3) {}

  // What the pointer points at.
  Ref<Object> main1, main2, mBurner, mPlate;
  Ref<Object> appatizer1, appatizer2, aBurner, aPlate;
  Ref<Object> md1, md2, ad1;
  int tutDressingid = 0;  ///< The armed topping message.

  void ShowThisTutorial(int id) override;
  void ShowDressingTutorial(int tutid);
  void DisableAll() override;
  void onChalkButton() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void StartDishLesson(int step);
  Routine IsCustomerOnSeat();
  std::string GetTutMessageAndPosition() override { return GetTutorialMessageAndPositions(); }
  std::string GetTutorialMessageAndPositions();
  std::string GetDressingMessageAndPositions();
};

}  // namespace zest
