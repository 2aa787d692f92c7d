/*
 * Animates an oven's light for as long as a slot keeps isCookingWareEmpty false, and otherwise
 * restores the empty picture.
 */
#include "stations/main/pizza/pizza_oven.h"

#include "data/text.h"
#include "engine/core/time.h"

namespace zest {

void CookingWareHandler_3::OnStart() {
  isOvenCookingWare = object().name().starts_with("3") || Contains(object().name(), "4");
  if (!isOvenCookingWare) return;
  spriteRenderer = object().Child(0).Get<Sprite>();
  emptyOvenSprite = spriteRenderer->picture;
}

void CookingWareHandler_3::OnFrame() {
  if (!isOvenCookingWare) return;
  if (isCookingWareEmpty) {
    spriteRenderer->picture = emptyOvenSprite;
  } else if (startOven) {
    startOven = false;
    // At 10 frames a second, 1.25 s gives frame 12; of five pictures, 12 % 5 picks number 2.
    const auto frame = static_cast<std::size_t>(Time::SinceSceneLoad() * framesPerSecond);
    spriteRenderer->picture = lightAnimSprites.at(frame % lightAnimSprites.size());
    After(bakeOvenRate, [this] { startOven = true; });
  }
}

}  // namespace zest
