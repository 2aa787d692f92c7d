// Pictures, labels, buttons, counters and bars in the house style. Each adds a child to `parent` and returns
// the component that the game will want to keep; its `object()` can be renamed, hidden or given children.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "scenes/kit/style.h"

namespace zest::Kit {

/// An unseen holder, for things that are shown, hidden or moved together.
Object& AddGroup(Object& parent, std::string name, Vec2 at = {}, Vec2 size = {});

/// Named after its picture, and at the picture's own size if none is given. "ui/inset", "ui/card",
/// "ui/plank", "ui/speech" and the like stretch to any size.
Image& AddImage(Object& parent, Picture picture, Vec2 at = {}, Vec2 size = {});
/// A square picture, `side` pixels large.
Image& AddIcon(Object& parent, Picture picture, Vec2 at, float side);
/// Named "Text". It shrinks to fit `size`.
Label& AddLabel(Object& parent, std::string text, Vec2 at, Vec2 size, TextStyle style);

struct ButtonLook {
  std::string text;
  Picture icon;  ///< Left of the text.
  Tint tint = Tint::kGreen;
  Vec2 at{0};
  Vec2 size{250, 88};
};

/// Buttons make no sound of their own: their handlers do.
Button& AddButton(Object& parent, std::string name, const ButtonLook& look,
                  std::function<void()> onClick = {});
/// The text on a button made by AddButton.
Label& Caption(Button& button);

struct RoundLook {
  Picture icon;
  Tint tint = Tint::kBlue;
  Vec2 at{0};
  float side = 90;
  std::string text;  ///< Across its lower edge.
};

/// Its icon is the child "Icon".
Button& AddRoundButton(Object& parent, std::string name, const RoundLook& look,
                       std::function<void()> onClick = {});
/// The red round one, named "CloseBtn".
Button& AddCloseButton(Object& parent, Vec2 at, std::function<void()> onClick);
/// Any picture as a button.
Button& AddPictureButton(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size,
                         std::function<void()> onClick = {});

// The next three return their label; `Holder(label)` is the whole widget.

/// An icon `height` pixels high with a number to its right, centred as a pair for a text of that length.
Label& AddAmount(Object& parent, Picture icon, std::string text, Vec2 at, float height = 48);
/// A dark pill, 56 high, with an icon over its left end. With `onAdd` it has a plus and is a button.
Label& AddCounter(Object& parent, std::string name, Picture icon, Vec2 at, float width = 190,
                  std::function<void()> onAdd = {});
/// A small red (or "ui/badge-green") disc with a count, for the corner of something.
Label& AddBadge(Object& parent, std::string text, Vec2 at, Picture picture = "ui/badge", float width = 44);
inline Object& Holder(const Component& piece) { return *piece.object().parent(); }

/// A progress bar, empty at first. Returns its filling, for SetFillAmount; `Holder(filling)` is the track.
Image& AddBar(Object& parent, Vec2 at, Vec2 size, Picture filling = "ui/bar-green");

/// A title on a ribbon: red, or "ui/ribbon-blue", "-green", "-purple". `Holder(label)` is the ribbon.
Label& AddRibbon(Object& parent, std::string title, Vec2 at, float width, Picture picture = "ui/ribbon");

/// A speech panel whose tail points left, at whoever speaks. `Holder(label)` is the panel.
Label& AddSpeech(Object& parent, std::string text, Vec2 at, Vec2 size, float textSize = 26);

}  // namespace zest::Kit
