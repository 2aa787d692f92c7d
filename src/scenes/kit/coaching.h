// What every tutorial is made of: the chef at her chalkboard, a glowing frame and a pointing hand.
#pragma once

#include <functional>

#include "engine/core/object.h"

namespace zest::Kit {

/// An empty slate named "Chalkboard". With `onTap` it is a button; without, taps go through it.
Object& AddChalkboard(Object& parent, Vec2 size, std::function<void()> onTap = {});
/// The chef's round portrait, named "Chef". With `onTap` it is a button.
Object& AddChefPortrait(Object& parent, Vec2 at, float side, std::function<void()> onTap = {});
/// A pulsing frame around the parent's rectangle.
Object& AddFocusFrame(Object& parent);
/// A beckoning hand whose fingertip is at `at`.
Object& AddHand(Object& parent, Vec2 at = {});

}  // namespace zest::Kit
