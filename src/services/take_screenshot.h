// Shares a picture of the screen: a flash, and then the device's share sheet.
#pragma once

#include "engine/scene/templates.h"

namespace zest {

class TakeScreenshot : public Component {
 public:
  Template blink;  ///< The flash.

  /// Takes the picture after that many real seconds. Each one overwrites the last in the data folder.
  void TakeAShot(float wTime) { Start(CaptureIt(wTime)); }

 private:
  Routine CaptureIt(float waittime);
};

}  // namespace zest
