// In a level that forbids burnt dishes: points at the one that burnt and offers to save the level.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace zest {

/// It sits on the object named "Targets".
class ShowBurnMsg : public Component {
 public:
  Ref<Object> burnBlack;  ///< The highlight. Its picture is its first child.

  /// `dishName` is the name of the object whose food burnt.
  void ShowMessage(const std::string& dishName);
  void HideBurnMessage();

 private:
  void OnEnable() override;
  void PlaceHighlight(const std::string& dishName);
  Routine HoldBackOffer();
  void Hide();

  Ref<Object> saveMessage;
  float xPos = 0;
  float yPos = 0;
};

}  // namespace zest
