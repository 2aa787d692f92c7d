// The chef's messages inside a level: one at a time, with a pointer on what to tap.
//
// While one is up the clock and all patience stand still, and the kitchen takes only the tap it asks for.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/basics.h"
#include "level/tutorial/tutorial_stage.h"

namespace zest {

/// The base of the nine restaurants' tutorials. Its statics are the gate that stations and the level ask, and
/// are safe in a scene without a tutorial.
class LevelTutorial : public Component {
 public:
  static inline Static<Ref<LevelTutorial>> Instance;
  /// A message is up. Never outlives its scene.
  static inline Static<bool> isTutorialActive;

  /// Whether that step's message is up.
  static bool IsAt(int step);
  /// Whether a station may act: freely with no message up, and under one only at these steps, which move on
  /// to the next. `if (!LevelTutorial::Advance({2, 7})) return;`
  static bool Advance(std::initializer_list<int> steps);
  static void Show(int step);
  static void Hide();
  static void ReportBurntDish(std::string_view stoveName);

  /// The saved flag that says that a restaurant's first dish has been taught.
  static Key CompletedKey(int restaurant);
  /// The saved flag that says that a step is done with.
  static Key StepKey(int restaurant, int step);

  explicit LevelTutorial(int restaurant) : restaurant(restaurant) {}

  const int restaurant;
  int tutorialID = 0;    ///< The step shown last.
  Ref<Object> TutMain;   ///< The message, with its Label on "TutTxt".
  Ref<Object> TutBlack;  ///< The pointer and the dark around it.
  Ref<TutorialStage> stage;

  virtual void ShowThisTutorial(int id);
  virtual void EnableAll();
  virtual void DisableAll();
  /// The message's button, which is shown only at the steps at which it does something.
  virtual void onChalkButton() = 0;
  /// A tap on the subject of a message that such a tap answers.
  virtual void OnSubjectTapped() { onChalkButton(); }

 protected:
  static constexpr std::string_view kUnknownStepText = "Tutorial";
  static constexpr Vec3 kScreenCentre{0.5f, 0.5f, 0};

  /// The text of step `tutorialID`. Sets TutMainPos and the cue.
  virtual std::string GetTutMessageAndPosition() = 0;
  /// Only the first restaurant has something to say about that.
  virtual void ShowFirstBurnDishTutorial(std::string_view /*stoveName*/) {}
  /// Writes the text and moves message and pointer to their places.
  void PlaceMessage(std::string text);
  /// Sees to it that the first customer wants the lesson's dish, and that no message covers its stations.
  void PrepareLesson(std::string_view code, std::initializer_list<Ref<Object>> stations);

  void OnCreate() override;
  void OnDestroy() override;

  Vec3 TutMainPos{0};  ///< The viewport point that the message starts looking for a clear place from.
  TutorialCue cue;
};

}  // namespace zest
