/*
 * Loads the next scene in the background while stepping through the pictures, and releases it
 * after a minimum time.
 */
#include "data/loading/loading_screen.h"

#include "engine/scene/scenes.h"

namespace zest {
namespace {

constexpr float kSecondsPerPicture = 0.1f;
constexpr std::size_t kPicturesBeforeSwitch = 18;

}  // namespace

Routine LoadingScreen::ShowPictures() {
  const BackgroundLoad oo(SceneName);
  for (std::size_t index = 1;; ++index) {
    co_await Seconds(kSecondsPerPicture);
    if (Anim && index < LoadingImage.size()) Anim->picture = LoadingImage[index];
    // First true at index 19, after about 1.9 seconds, even if the pictures ran out earlier.
    if (index > kPicturesBeforeSwitch) oo.Release();
  }
}

}  // namespace zest
