/*
 * Passes the game's requests on to the running engine's host, cuts screenshots down to the game's
 * area and remembers a wish to quit. Without an engine, the calls that need the host throw.
 */
#include "engine/io/application.h"

#include "engine/draw/draw_order.h"
#include "engine/host/host.h"

namespace zest::Application {
namespace {

Static<bool> askedToQuit;

Bitmap Cropped(const Bitmap& whole, Rect part) {
  constexpr std::ptrdiff_t kBytesPerPixel = 4;
  // Keeps the copy within the pixels when the part reaches outside.
  part = part.Intersection({Vec2(0), Vec2(whole.width, whole.height)});
  const glm::ivec2 corner(part.low);
  Bitmap cropped{static_cast<int>(part.Size().x), static_cast<int>(part.Size().y), {}};
  for (std::ptrdiff_t row = corner.y; row < corner.y + cropped.height; ++row) {
    // Rows lie end to end: in a bitmap 100 wide, a part from (10, 5) starts at byte (5 × 100 + 10)
    // × 4 = 2040.
    const auto first = whole.pixels.begin() + (row * whole.width + corner.x) * kBytesPerPixel;
    cropped.pixels.insert(cropped.pixels.end(), first, first + cropped.width * kBytesPerPixel);
  }
  return cropped;
}

}  // namespace

const std::filesystem::path& DataFolder() { return CurrentHost().dataFolder; }
bool IsNetworkReachable() { return CurrentHost().web.IsReachable(); }
void OpenLink(const std::string& url) { CurrentHost().device.OpenLink(url); }

void ShareFile(const std::string& title, const std::filesystem::path& file) {
  CurrentHost().device.ShareFile(title, file);
}

void KeepScreenAwake() { CurrentHost().device.KeepScreenAwake(); }
void SetTargetFrameRate(int framesPerSecond) { CurrentHost().device.SetTargetFrameRate(framesPerSecond); }

Bitmap CaptureScreen(int magnification) {
  // A list of its own leaves the engine's frame untouched. Record must run first, as it sets the
  // viewport used for the crop.
  DrawList frame;
  DrawOrder::Record(frame, static_cast<float>(magnification));
  return Cropped(Pictures().Capture(frame), frame.viewport);
}

Painter& Pictures() { return CurrentHost().painter; }
// Just raises a flag, which Engine::Step reads before and after running the frame.
void Quit() { askedToQuit = true; }
bool WasAskedToQuit() { return askedToQuit; }

}  // namespace zest::Application
