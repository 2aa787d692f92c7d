/*
 * Builds the house widgets in layers: AddGroup makes a placed and sized child, the picture, label
 * and picture button builders put components on one, and the larger widgets combine those. Offsets
 * run from the parent's centre, hence the many halved widths. Text is not measured; where an icon
 * and a text must sit as a pair, RoughWidth estimates it.
 */
#include "scenes/kit/widgets.h"

#include <algorithm>
#include <array>

namespace zest::Kit {
namespace {

/// Buttons and pills have a lip and a shadow below, so their face is centred this share of their height
/// higher.
constexpr float kFaceLift = 0.065f;

Picture Tinted(std::string_view shape, Tint tint) {
  // In the order of Tint, whose value is the index: "ui/button-" with kOrange gives
  // "ui/button-orange". A new tint needs its name here at the same place, or `at` throws.
  constexpr std::array kNames{"green", "orange", "blue", "red", "purple", "grey"};
  return std::string(shape) + kNames.at(static_cast<std::size_t>(tint));
}

/// Close enough to lay out an icon beside a short text.
float RoughWidth(std::string_view text, float textSize) {
  // One character at size 60 gives (0.64 + 0.5) * 60 = 68.4. It counts bytes, so text outside
  // ASCII comes out too wide.
  return (static_cast<float>(text.size()) * 0.64f + 0.5f) * textSize;
}

}  // namespace

Object& AddGroup(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return parent.AddChild(std::move(name)).At(at).Sized(size);
}

Image& AddImage(Object& parent, Picture picture, Vec2 at, Vec2 size) {
  // "ui/round-green" becomes "round-green". Without a slash `find` gives npos, npos + 1 wraps to
  // 0, and the whole name is kept.
  const std::string name = picture ? picture.name().substr(picture.name().find('/') + 1) : "Image";
  return AddGroup(parent, name, at, size).Add<Image>(picture);
}

Image& AddIcon(Object& parent, Picture picture, Vec2 at, float side) {
  return AddImage(parent, picture, at, Vec2(side));
}

Label& AddLabel(Object& parent, std::string text, Vec2 at, Vec2 size, TextStyle style) {
  return AddGroup(parent, "Text", at, size).Add<Label>(std::move(text), style);
}

Button& AddPictureButton(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size,
                         std::function<void()> onClick) {
  Object& button = AddGroup(parent, std::move(name), at, size);
  button.Add<Image>(picture);
  return button.Add<Button>(std::move(onClick));
}

Button& AddButton(Object& parent, std::string name, const ButtonLook& look, std::function<void()> onClick) {
  constexpr float kSideMargin = 16;
  Button& button = AddPictureButton(parent, std::move(name), Tinted("ui/button-", look.tint), look.at,
                                    look.size, std::move(onClick));
  const float lift = look.size.y * kFaceLift;
  const float textSize = look.size.y * 0.4f;
  const float iconSide = look.icon ? look.size.y * 0.62f : 0;
  float textWidth = look.size.x - 2 * kSideMargin - iconSide;
  // Narrowing the label to its text keeps the icon close to it. With "Go" on a 250 × 88 button the
  // label is about 62.7 wide and the icon 54.6. They meet at about -4 and together span -58.6 to
  // 58.6, centred on the face.
  if (look.icon && !look.text.empty()) textWidth = std::min(textWidth, RoughWidth(look.text, textSize));

  AddLabel(button.object(), look.text, {iconSide / 2, lift}, {textWidth, look.size.y * 0.7f},
           Outlined(textSize));
  if (look.icon)
    AddIcon(button.object(), look.icon, {-textWidth / 2, lift}, iconSide).object().SetName("Icon");
  return button;
}

Label& Caption(Button& button) { return *button.object().GetBelow<Label>(); }

Button& AddRoundButton(Object& parent, std::string name, const RoundLook& look,
                       std::function<void()> onClick) {
  Button& button = AddPictureButton(parent, std::move(name), Tinted("ui/round-", look.tint), look.at,
                                    Vec2(look.side), std::move(onClick));
  // The picture's name is replaced by a fixed one, so that the icon can be found whatever it
  // shows.
  AddIcon(button.object(), look.icon, {0, look.side * 0.035f}, look.side * 0.62f).object().SetName("Icon");
  if (!look.text.empty()) {
    // At side 90 the text is centred at -41.4, close to the lower edge at -45, and its box of
    // 130.5 is wider than the button.
    AddLabel(button.object(), look.text, {0, -look.side * 0.46f}, {look.side * 1.45f, 34}, Outlined(21));
  }
  return button;
}

Button& AddCloseButton(Object& parent, Vec2 at, std::function<void()> onClick) {
  return AddPictureButton(parent, "CloseBtn", "ui/close", at, Vec2(84), std::move(onClick));
}

Label& AddAmount(Object& parent, Picture icon, std::string text, Vec2 at, float height) {
  const float textSize = height * 0.66f;
  // Estimated before the text is moved into its label below.
  const float textWidth = RoughWidth(text, textSize);
  const float spare = textSize * 1.3f;  // For two more digits.
  Object& amount = AddGroup(parent, "Amount", at, {height + textWidth, height});
  AddIcon(amount, icon, {-textWidth / 2, 0}, height).object().SetName("Icon");
  // The box starts 4 to the right of the icon whatever the text's length. For "5" at height 90 the
  // icon ends at about 11 and the box starts at about 15. The spare room is all on the right, and
  // left alignment keeps the first digit still when the number grows.
  return AddLabel(amount, std::move(text), {(height + spare) / 2 + 4, 0}, {textWidth + spare, height},
                  Aligned(Outlined(textSize), Align::kLeft));
}

Label& AddCounter(Object& parent, std::string name, Picture icon, Vec2 at, float width,
                  std::function<void()> onAdd) {
  constexpr float kHeight = 56;
  constexpr float kIconRoom = 48;
  // Room kept free at the right end. At width 190 without a plus the label spans -47 to 79,
  // leaving 48 for the icon and 16 at the other end; with a plus both ends leave 48, and the label
  // is centred.
  const float plusRoom = onAdd ? kIconRoom : 16;
  Object& pill = AddGroup(parent, std::move(name), at, {width, kHeight});
  pill.Add<Image>("ui/pill");
  AddIcon(pill, icon, {16 - width / 2, 3}, 66).object().SetName("Icon");
  if (onAdd) {
    Object& plus = AddIcon(pill, "ui/round-green", {width / 2 - 22, 1}, 56).object();
    AddIcon(plus, "icons/add", {0, 2}, 34);
    // The button is on the pill, not on the plus, so a tap anywhere on the pill counts.
    pill.Add<Button>(std::move(onAdd));
  }
  return AddLabel(pill, "0", {(kIconRoom - plusRoom) / 2, 2}, {width - kIconRoom - plusRoom, 40},
                  Outlined(27));
}

Label& AddBadge(Object& parent, std::string text, Vec2 at, Picture picture, float width) {
  Object& badge = AddImage(parent, picture, at, {width, 40}).object();
  badge.SetName("Badge");
  return AddLabel(badge, std::move(text), {0, 0}, {width - 10, 34}, Outlined(22));
}

Image& AddBar(Object& parent, Vec2 at, Vec2 size, Picture filling) {
  constexpr float kRim = 6;
  Object& track = AddImage(parent, "ui/bar", at, size).object();
  // The filling is smaller by the rim on every side: a 200 × 30 track holds one of 188 × 18.
  Image& bar = AddImage(track, filling, {0, 0}, size - 2 * kRim);
  bar.SetFillAmount(0);
  return bar;
}

Label& AddRibbon(Object& parent, std::string title, Vec2 at, float width, Picture picture) {
  Object& ribbon = AddImage(parent, picture, at, {width, 96}).object();
  Label& label = AddLabel(ribbon, std::move(title), {0, 9}, {width - 124, 58}, Outlined(39));
  // Title() in popup_window.cpp looks the label up by this name.
  label.object().SetName("Title");
  return label;
}

Label& AddSpeech(Object& parent, std::string text, Vec2 at, Vec2 size, float textSize) {
  Object& panel = AddImage(parent, "ui/speech", at, size).object();
  // Anchored to the left edge, so the tail stays there at any panel size.
  AddImage(panel, "ui/speech-tail", {-13.5f, 6}).object().Anchored(Anchor::kLeft);
  return AddLabel(panel, std::move(text), {0, 6}, size - Vec2(44, 36), Body(textSize));
}

}  // namespace zest::Kit
