/*
 * Pulses a button and hides it once the RemoveAds flag is set.
 */
#include "services/ads/remove_ads_button.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"

namespace zest {
namespace {

constexpr Vec3 kPunch{0.3f};
constexpr float kPunchSeconds = 1.5f;
constexpr float kBeatSeconds = 0.35f;
constexpr float kBeatShrink = 1.2f;

}  // namespace

void removeAdsHideShowScript::OnEnable() { originalSize = object().localScale; }

void removeAdsHideShowScript::OnFrame() {
  PunchScale(object(), kPunch, kPunchSeconds);
  if (Prefs::Flag(SharedPreferences::RemoveAds)) object().SetActive(false);
}

Routine removeAdsHideShowScript::startAnim() {
  for (bool shrunk = true;; shrunk = !shrunk) {
    co_await Seconds(kBeatSeconds);
    // Alternate beats restore the saved size exactly, so the shrinking does not add up: 1 goes to
    // about 0.83 and back to 1.
    object().localScale = shrunk ? object().localScale / kBeatShrink : originalSize;
  }
}

}  // namespace zest
