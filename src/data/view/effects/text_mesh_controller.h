// A text that swells, floats up and fades away, such as what a customer has just paid.
#pragma once

#include <string>

#include "engine/draw/label.h"

namespace zest {

/// Needs a Label on or below its object, and destroys the object at the end.
class TextMeshController : public Component {
 public:
  std::string myText;

 private:
  void OnCreate() override;
  Routine scaleUp(Ref<Label> label);
  void Rise(float height);
};

/// Lets a golden text go from that point of the world.
void ShowFloatingText(std::string text, Vec3 from);

}  // namespace zest
