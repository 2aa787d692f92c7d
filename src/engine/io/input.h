// The pointer and the keyboard, for components that ask each frame. Most only need OnPress and OnTap.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/host/event.h"

namespace zest::Input {

bool IsPointerDown();
// In this frame:
bool PointerWentDown();
bool PointerMoved();
/// Where the pointer is in the world, with z = 0.
Vec3 PointerPosition();
/// Whether the present press, or the one that has just ended, dragged a scroll view.
bool PressScrolled();

/// Keys are named "A", "Backspace", "Return" and so on.
bool IsKeyDown(std::string_view key);
bool KeyWentDown(std::string_view key);
/// What was typed in this frame.
const std::string& Typed();

/// The object of the front-most collider at this point of the world, whatever widgets are above it.
Object* RayHit(Vec3 world);

/// For the engine.
void Queue(const Event& event);
void Step();
void LetGo();

}  // namespace zest::Input
