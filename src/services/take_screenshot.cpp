/*
 * Waits, saves the screen to a file, flashes and then shares that file. The flash is made after
 * the capture, so it is not in the picture.
 */
#include "services/take_screenshot.h"

#include "engine/basics.h"
#include "engine/io/application.h"

namespace zest {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kSecondsBeforeSheet = 1;

}  // namespace

Routine TakeScreenshot::CaptureIt(float waittime) {
  if (waittime > 0) co_await RealSeconds(waittime);
  co_await EndOfFrame();
  const std::filesystem::path file = Application::DataFolder() / "ShareImg.png";
  if (!Application::Pictures().SavePng(Application::CaptureScreen(), file)) {
    Log::Error("The screenshot cannot be saved");
    co_return;  // What is there is an older picture, or none.
  }
  // The flash goes after 0.2 s on its own timer, well before the sheet opens at 1 s.
  AfterReal(kFlashSeconds, [flash = Ref(Instantiate(blink, object()))] { flash->Destroy(); });
  co_await RealSeconds(kSecondsBeforeSheet);
  Application::ShareFile("Larkmeadow", file);
}

}  // namespace zest
