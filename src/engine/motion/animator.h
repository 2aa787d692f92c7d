// Named animations.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/draw/picture.h"

namespace zest {

struct AnimationEvent {
  float at;  ///< 0 to 1 through the animation.
  std::function<void()> action;
};

struct Animation {
  float seconds = 0;
  /// Poses the animator's object for a moment from 0 to 1. Capture other objects as Refs.
  std::function<void(Object&, float)> pose;
  bool loops = false;
  std::vector<AnimationEvent> events;
  std::string next;  ///< The state that follows; with none it rests in its last pose.
};

/// Shows the pictures in turn on the object's Sprite or Image.
Animation FrameAnimation(std::vector<Picture> frames, float framesPerSecond, bool loops = true);

/// Plays one state at a time. The first state added starts whenever the object is activated; a disabled
/// animator holds still.
class Animator : public Component {
 public:
  bool realTime = false;  ///< For popups, which open while the game stands still.
  float speed = 1;

  Animator& AddState(std::string name, Animation animation);
  Animator& AddTrigger(std::string trigger, std::string state);
  /// Setting the integer to this value plays the state.
  Animator& AddCondition(std::string_view integer, int value, std::string state);

  /// Goes on undisturbed if it is in that state already. An unknown state is a fault.
  void Play(std::string_view state);
  /// Starts the present state again.
  void Replay();
  /// Plays the trigger's state from its start.
  void SetTrigger(std::string_view trigger);
  void SetInteger(std::string_view name, int value);

  std::string_view State() const;

 private:
  using States = std::map<std::string, Animation, std::less<>>;

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void Begin(std::string_view state);
  /// False if an event has sent the animator elsewhere.
  bool FireEvents(float from, float to);

  States states;
  std::map<std::string, std::string, std::less<>> triggers;
  std::string firstState;
  const States::value_type* current = nullptr;
  float progress = 0;
  bool finished = false;
  int beginnings = 0;
};

}  // namespace zest
