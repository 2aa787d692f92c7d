/*
 * Runs one named animation at a time by moving a progress from 0 to 1, posing the object and
 * firing the events passed on the way. Play, triggers, integers and follow-on states all end in
 * Begin, which resets the progress and counts the start. That count tells OnAnimate when an event
 * has changed the state under it.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"

namespace zest {
namespace {

/// An integer's value acts as a trigger of this name.
std::string ConditionName(std::string_view integer, int value) {
  return fmt::format("{}={}", integer, value);
}

}  // namespace

Animation FrameAnimation(std::vector<Picture> frames, float framesPerSecond, bool loops) {
  const auto count = static_cast<float>(frames.size());
  auto pose = [frames = std::move(frames), count](Object& object, float t) {
    if (auto* sprite = object.Get<Sprite>()) {
      // With 4 frames, t = 0.5 shows frame 2. At t = 1 the product is 4, and the limit keeps it at
      // frame 3.
      sprite->picture = frames.at(static_cast<std::size_t>(std::min(t * count, count - 1)));
    }
  };
  return {count / framesPerSecond, std::move(pose), loops};
}

Animator& Animator::AddState(std::string name, Animation animation) {
  const bool isFirst = states.empty();
  if (isFirst) firstState = name;
  // Replacing a state keeps its map node, so `current` still points to it.
  states.insert_or_assign(std::move(name), std::move(animation));
  if (isFirst && IsLive()) Begin(firstState);
  return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state) {
  triggers.insert_or_assign(std::move(trigger), std::move(state));
  return *this;
}

Animator& Animator::AddCondition(std::string_view integer, int value, std::string state) {
  return AddTrigger(ConditionName(integer, value), std::move(state));
}

void Animator::Play(std::string_view state) {
  if (State() != state) Begin(state);
}

void Animator::Replay() {
  if (current) Begin(current->first);
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto found = triggers.find(trigger);
  if (found == triggers.end())
    return Log::Fault(fmt::format("{} has no trigger \"{}\"", object().Path(), trigger));
  Begin(found->second);
}

void Animator::SetInteger(std::string_view name, int value) {
  // A value without a condition is ignored, whereas an unknown trigger is a fault.
  if (const auto found = triggers.find(ConditionName(name, value)); found != triggers.end())
    Play(found->second);
}

std::string_view Animator::State() const { return current ? std::string_view(current->first) : ""; }

void Animator::OnEnable() {
  if (!current && !states.empty()) Begin(firstState);
}

void Animator::OnDisable() {
  // If only the animator is disabled, it keeps its place and goes on later. If the object is
  // inactive, the next OnEnable starts from the first state.
  if (!object().IsActive()) current = nullptr;
}

void Animator::OnAnimate() {
  if (!current || finished) return;
  const Animation& animation = current->second;
  const float step = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  if (step <= 0) return;
  const float from = progress;
  const float reached = animation.seconds > 0 ? progress + step / animation.seconds : 1;
  const bool isOver = reached >= 1;
  // A loop carries the excess over: 0.9 plus a step of 0.3 gives 0.2.
  progress = !isOver ? reached : animation.loops ? std::fmod(reached, 1.0f) : 1;
  finished = isOver && !animation.loops;
  if (animation.pose) animation.pose(object(), progress);

  // Events fire from `from` up to but not including `to`, so a bound beyond 1 is needed to reach
  // an event at exactly 1. In a loop from 0.9 to 0.2, the first call covers 0.9 to the end and the
  // second 0 to 0.2.
  constexpr float kPastTheEnd = 2;
  if (!FireEvents(from, isOver ? kPastTheEnd : reached)) return;
  if (isOver && animation.loops) FireEvents(0, progress);
  if (finished && !animation.next.empty()) Begin(animation.next);
}

void Animator::Begin(std::string_view state) {
  const auto found = states.find(state);
  if (found == states.end()) return Log::Fault(fmt::format("{} has no state \"{}\"", object().Path(), state));
  current = &*found;
  progress = 0;
  finished = false;
  ++beginnings;
  if (IsLive() && current->second.pose) current->second.pose(object(), 0);
}

bool Animator::FireEvents(float from, float to) {
  const int beginning = beginnings;
  for (const AnimationEvent& event : current->second.events) {
    if (event.at >= from && event.at < to) event.action();
    // Comparing states wouldn't notice an event that replays the present one, but the count does.
    // The loop must stop here, as the remaining events belong to the earlier run.
    if (beginnings != beginning || !current) return false;
  }
  return true;
}

}  // namespace zest
