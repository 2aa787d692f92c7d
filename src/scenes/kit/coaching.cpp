/*
 * Makes the pieces of a tutorial from ordinary widgets and the looping effects. Each function
 * returns the object it made, so the caller can place more on it.
 */
#include "scenes/kit/coaching.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"

namespace zest::Kit {
namespace {

Object& AddPiece(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size,
                 std::function<void()> onTap) {
  // An empty function counts as false, so only a piece with something to call becomes a button.
  // Both branches give the piece its name, so it can be found either way.
  if (onTap) return AddPictureButton(parent, std::move(name), picture, at, size, std::move(onTap)).object();
  Object& piece = AddImage(parent, picture, at, size).object();
  piece.SetName(std::move(name));
  return piece;
}

}  // namespace

Object& AddChalkboard(Object& parent, Vec2 size, std::function<void()> onTap) {
  return AddPiece(parent, "Chalkboard", "tutorial/chalkboard", {0, 0}, size, std::move(onTap));
}

Object& AddChefPortrait(Object& parent, Vec2 at, float side, std::function<void()> onTap) {
  Object& portrait = AddPiece(parent, "Chef", "ui/round-cream", at, Vec2(side), std::move(onTap));
  AddIcon(portrait, "chef/face", {0, side * 0.055f}, side * 0.96f);
  return portrait;
}

Object& AddFocusFrame(Object& parent) {
  return Pulse(AddImage(parent, "tutorial/frame").object().Sized(0, 0).FillParent(18), 0.03f, 1);
}

Object& AddHand(Object& parent, Vec2 at) {
  // Scaled before Bob, which takes over only the height.
  return Bob(AddImage(parent, "ui/hand", at).object().Scaled(0.8f), 7, 0.9f);
}

}  // namespace zest::Kit
