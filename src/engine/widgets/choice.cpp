/*
 * Runs a drop-down list and a text field. A tap on the dropdown builds a sheet over the scene's
 * canvas with a button for each option; a row leads to Choose, the sheet around the rows to
 * CloseList. The text field starts editing on a press and then takes what is typed on each frame,
 * until Return or a later press ends it.
 */
#include "engine/widgets/choice.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/core/time.h"
#include "engine/draw/sprite.h"
#include "engine/io/input.h"
#include "engine/scene/scenes.h"

namespace zest {

void Dropdown::SetValue(int index) {
  // An index out of range is ignored, and choosing the present value again does not call
  // onChanged.
  if (index == value || index < 0 || index >= std::ssize(options)) return;
  value = index;
  ShowCaption();
  if (onChanged) onChanged(value);
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  CloseList();
}

void Dropdown::OnTap() {
  CloseList();
  list = Scenes::CurrentCanvas().BuildChild("Dropdown List", [this](Object& sheet) { BuildList(sheet); });
}

void Dropdown::ShowCaption() {
  if (caption) caption->text = value < std::ssize(options) ? options[value] : "";
}

void Dropdown::BuildList(Object& sheet) {
  constexpr Color kDim = kBlack.WithAlpha(0.4f);
  constexpr float kTextMargin = 8;
  sheet.FillParent().Add<Shade>(kDim);
  sheet.Add<Button>(Call(*this, &Dropdown::CloseList)).pressedScale = 1;

  // At least 1, since the number of rows is found by dividing by the cell's height.
  const Vec2 cell = glm::max(object().RectSize(), 1.0f);
  const Vec2 screen = sheet.RectSize();
  const int count = static_cast<int>(options.size());
  const int rows = std::max(std::min(count, static_cast<int>(screen.y / cell.y)), 1);
  // Columns are rounded up: 10 options in 4 rows need (10 + 3) / 4 = 3.
  const Vec2 whole = cell * Vec2((count + rows - 1) / rows, rows);
  const Vec2 own = TransformPoint(glm::inverse(sheet.WorldMatrix()), object().Position());
  // Right below the box, pushed back onto the screen where it would leave it.
  const float left = std::max(std::min(own.x - cell.x / 2, screen.x / 2 - whole.x), -screen.x / 2);
  // y runs up, so the list must start at least its own height above the bottom edge: 300 high on a
  // screen of 750, no lower than -75.
  const float top = std::max(own.y - cell.y / 2, whole.y - screen.y / 2);

  for (int i = 0; i < count; ++i) {
    // Columns fill from the top: with 4 rows, option 5 lands in column 1, row 1.
    const Vec2 place(i / rows, i % rows);
    Object& row = sheet.AddChild("Option " + options[i]).Sized(cell);
    row.At(left + (place.x + 0.5f) * cell.x, top - (place.y + 0.5f) * cell.y);
    row.Add<Image>(rowPicture, Image::Fit::kStretch);
    row.Add<Button>(Call(*this, &Dropdown::Choose, i));
    row.AddChild("Text")
        .FillParent(-kTextMargin)
        .Add<Label>(options[i], caption ? caption->style : TextStyle{});
  }
}

void Dropdown::Choose(int index) {
  // The list closes first, so onChanged may open something else without its being closed again
  // here.
  CloseList();
  SetValue(index);
}

void Dropdown::CloseList() {
  if (list) list->Hidden().Destroy();
  list = nullptr;
}

void InputField::OnPress() {
  // The whole text starts out selected, so the first typing or Backspace replaces it.
  editing = selected = true;
  pressedInFrame = Time::Frame();
}

void InputField::OnFrame() {
  if (editing) Edit();
  if (label) label->text = editing ? text + "|" : text;
}

void InputField::Edit() {
  const std::string& typed = Input::Typed();
  const bool erases = Input::KeyWentDown("Backspace");
  if ((erases || !typed.empty()) && std::exchange(selected, false)) text.clear();
  // The limit counts bytes, and input that would pass it is dropped whole.
  if (text.size() + typed.size() <= limit) text += typed;
  if (erases && !text.empty()) {
    // In UTF-8 the bytes after a letter's first look like 10xxxxxx. For "é", c3 a9, the loop
    // removes a9 and the pop after it c3.
    const auto continuesALetter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (text.size() > 1 && continuesALetter(text.back())) text.pop_back();
    text.pop_back();
  }
  // The press that began the editing is still seen in its own frame and must not end it.
  if (Input::KeyWentDown("Return") || (Input::PointerWentDown() && pressedInFrame != Time::Frame())) {
    editing = false;
    if (onEndEdit) onEndEdit(text);
  }
}

}  // namespace zest
