/*
 * Runs an endless routine while enabled: the scale is divided by 1.1 for 0.35 seconds, then
 * restored for as long.
 */
#include "data/view/effects/buy_button_animate.h"

namespace zest {
namespace {

constexpr float kBeatSeconds = 0.35f;
constexpr float kShrinkBy = 1.1f;

}  // namespace

void BuyButtonAnimate::OnEnable() {
  originalSize = object().localScale;
  StopAllRoutines();
  Start(startAnim());
}

void BuyButtonAnimate::OnDisable() {
  StopAllRoutines();
  // The routine may be stopped while shrunk, and the next OnEnable would then take the smaller
  // size for the full one.
  object().localScale = originalSize;
}

Routine BuyButtonAnimate::startAnim() {
  for (;;) {
    co_await Seconds(kBeatSeconds);
    object().localScale /= kShrinkBy;
    co_await Seconds(kBeatSeconds);
    object().localScale = originalSize;
  }
}

}  // namespace zest
