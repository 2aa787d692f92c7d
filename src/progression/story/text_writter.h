// A text that appears letter by letter.
#pragma once

#include <string>

#include "engine/draw/label.h"

namespace zest {

/// Types what its object's label holds when it starts.
class TextWritter : public Component {
 public:
  float letterPause = 0.2f;  ///< Game seconds.

 private:
  void OnStart() override;
  Routine TypeText();

  std::string message;
  Ref<Label> textComp;
};

}  // namespace zest
