/*
 * Sorts incoming events into a key queue and a pointer queue, and works off part of each when Step
 * runs. Keys stop at the first key-down and the pointer at the first press or release, so the
 * remainder waits for later frames. The query functions read the state that the last Step left
 * behind.
 */
#include "engine/io/input.h"

#include <ranges>
#include <set>

#include "engine/core/static.h"
#include "engine/io/pointer.h"
#include "engine/scene/screen.h"

namespace zest::Input {
namespace {

struct Keyboard {
  std::set<std::string, std::less<>> held;
  std::set<std::string, std::less<>> wentDown;
  std::string typed;
};

Static<Pointer> pointer;
Static<Keyboard> keyboard;
Static<std::vector<Event>> pointerQueue;
Static<std::vector<Event>> keyQueue;

/// One key a frame, so that letters and Backspace reach a field in the order in which they were typed.
void StepKeyboard() {
  keyboard.wentDown.clear();
  keyboard.typed.clear();
  auto event = keyQueue.begin();
  // The condition is checked before each event, so the loop ends just after a key-down. With text
  // "a", Backspace down and text "b" queued, this frame gets "a" and Backspace, and the next gets
  // "b".
  for (; event != keyQueue.end() && keyboard.wentDown.empty(); ++event) {
    if (event->kind == Event::Kind::kText) keyboard.typed += event->text;
    if (event->kind == Event::Kind::kKeyUp) keyboard.held.erase(event->text);
    if (event->kind == Event::Kind::kKeyDown) {
      keyboard.held.insert(event->text);
      keyboard.wentDown.insert(event->text);
    }
  }
  keyQueue.erase(keyQueue.begin(), event);
}

}  // namespace

bool IsPointerDown() { return pointer.isDown; }
bool PointerWentDown() { return pointer.wentDown; }
bool PointerMoved() { return pointer.moved; }
Vec3 PointerPosition() { return Camera::Main().WindowToWorld(pointer.position); }
bool PressScrolled() { return pointer.scrolled; }

bool IsKeyDown(std::string_view key) { return keyboard.held.contains(key); }
bool KeyWentDown(std::string_view key) { return keyboard.wentDown.contains(key); }
const std::string& Typed() { return keyboard.typed; }

Object* RayHit(Vec3 world) {
  const TapTargets targets;
  for (const auto& [target, bounds] : std::views::reverse(targets.all())) {
    if (dynamic_cast<Collider*>(target) && target->Contains(world)) return &target->object();
  }
  return nullptr;
}

void Queue(const Event& event) {
  using enum Event::Kind;
  const bool isKey = event.kind == kKeyDown || event.kind == kKeyUp || event.kind == kText;
  (isKey ? keyQueue : pointerQueue).push_back(event);
}

void Step() {
  StepKeyboard();
  pointer.Step(pointerQueue);
}

void LetGo() {
  pointerQueue.clear();
  keyQueue.clear();
  // Key-ups still in the queue have just been dropped, so a key left in this set could stay held
  // for good.
  keyboard.held.clear();
  pointer.Cancel();
}

}  // namespace zest::Input
