// Widgets for choosing from a list and for typing.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/label.h"
#include "engine/widgets/button.h"

namespace zest {

/// Shows its chosen option; a tap opens the list, in columns if it is long.
class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  Ref<Label> caption;  ///< The rows take its style.
  Picture rowPicture;
  std::function<void(int)> onChanged;

  int Value() const { return value; }
  /// Calls onChanged if that is a change.
  void SetValue(int index);

 private:
  void OnEnable() override { ShowCaption(); }
  void OnDisable() override;
  void OnTap() override;
  void ShowCaption();
  void BuildList(Object& sheet);
  void Choose(int index);
  void CloseList();

  int value = 0;
  Ref<Object> list;
};

/// A line of text. A tap selects it all, so that typing replaces it; Return or a press elsewhere ends the
/// edit.
class InputField : public Control {
 public:
  std::string text;
  Ref<Label> label;
  std::size_t limit = 24;  ///< Bytes.
  std::function<void(const std::string&)> onEndEdit;

 private:
  void OnPress() override;
  void OnFrame() override;
  void OnDisable() override { editing = false; }
  void Edit();

  bool editing = false;
  bool selected = false;
  std::uint64_t pressedInFrame = 0;
};

}  // namespace zest
