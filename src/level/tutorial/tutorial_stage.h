// How a message looks inside a level: the kitchen darkens around what it is about, a hand points there, and
// the chef's chalkboard finds a place where it covers nothing that is needed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/basics.h"
#include "engine/draw/label.h"

namespace zest {

/// What goes with one message.
struct TutorialCue {
  Ref<Object> subject;  ///< A station or a widget.
  bool hasHand = true;  ///< False while there is nothing to do but watch the subject.
  bool hasFrame = true;
  bool hasButton = false;
  bool frameIsButton = false;  ///< A tap on the subject goes to the tutorial instead.
  float darkness = 1;
  std::optional<Vec3> seat;  ///< Where the customer sits who is pointed at as well.
};

class TutorialStage : public Component {
 public:
  Ref<Object> message, board, chef, okImg;
  Ref<Label> label;
  Ref<Object> light;  ///< The dark is laid around its rectangle. Its first child is the soft edge.
  Ref<Object> frame, hand, arrow;
  /// The message stays off these while they are shown, as it does off its subject, customers and buttons.
  std::vector<Ref<Object>> keepClear;
  std::vector<Ref<Object>> lessonStations;  ///< And off these, unless it is only talk.

  /// `place` is the viewport point at which the message would like to be.
  void Present(std::string text, Vec3 place, const TutorialCue& newCue);
  /// The subject needs no more attention; the message stays.
  void DropSubject();
  /// The stage is below every popup, until a message is about one.
  void RaiseOver(const Object& popup);
  /// The message sits right there, on a popup that has a chef of its own, until the next one.
  void PerchOn(Object& place);
  void Lower();

 private:
  struct Obstacle {
    Rect area;
    float weight = 1;
  };

  void OnCreate() override { ownSiblingIndex = object().SiblingIndex(); }
  void OnAnimate() override;
  void OnScreenChanged() override { isPlaced = false; }
  void FitBoard();
  void Type();
  void PlacePointer();
  void PlaceHand(const Rect& area);
  std::vector<Obstacle> Obstacles() const;
  Vec2 ClearestPlaceNear(Vec2 home) const;

  // In design pixels from the middle of the screen.
  Vec2 OnStage(Vec3 world) const;
  Rect AreaOf(const Object& thing) const;
  Rect AreaOfSeat(Vec3 seat) const;

  TutorialCue cue;
  Ref<Object> perch;
  std::string wholeText;
  float lettersTyped = 0;
  std::optional<Vec3> wishedPlace;
  Vec2 restingPlace{0};
  bool isPlaced = false;
  int ownSiblingIndex = 0;
  std::size_t customersAvoided = 0;
};

}  // namespace zest
