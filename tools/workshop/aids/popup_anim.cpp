/*
 * Fades an image to black and works out the size of a springy popup, with routines that advance
 * one step a frame. BubbleAnimation runs three phases, and AnimController does the arithmetic of
 * each on the shared rate and rectangle. ResetValues must come before a second run, or the opening
 * phase finds the rectangle already full.
 */
#include "workshop/aids/popup_anim.h"

#include "engine/basics.h"
#include "engine/draw/mesh.h"
#include "engine/io/input.h"

namespace zest {
namespace {

constexpr Vec2 kLightPlace{3.6f, 1};
constexpr float kLightRange = 20;
constexpr float kFadeSeconds = 0.5f;

constexpr float kOpeningPush = 20, kSettlingPush = 10;
constexpr float kSettlingRate = 5;
constexpr float kSag = 30;

}  // namespace

void PopupAnim::OnStart() {
  Scenes::Root().AddChild("The Light").At(kLightPlace).Add<Light>().range = kLightRange;
}

void PopupAnim::OnFrame() {
  if (Input::KeyWentDown("A")) Start(PerformFadding(kFadeSeconds));
}

Routine PopupAnim::PerformFadding(float time) {
  for (float alpha = 0; alpha < 1;) {
    mImage->color = kBlack.WithAlpha(alpha);
    alpha += Time::Delta() / time;
    co_await NextFrame();
  }
}

Routine PopupAnim::BubbleAnimation() {
  const float length = sizeOfGUI;
  while (xlength < length) {
    AnimController(kOpeningPush, 1);
    co_await NextFrame();
  }
  for (rate = kSettlingRate; xlength > length - kSag;) {
    AnimController(kSettlingPush, -1);
    co_await NextFrame();
  }
  for (rate = kSettlingRate; xlength < length;) {
    AnimController(kSettlingPush, 1);
    co_await NextFrame();
  }
}

void PopupAnim::AnimController(float ammount, float gear) {
  rate += Time::Delta() * ammount * gear;
  // Half the growth goes to the position. Opening from rest with a Delta of 0.02, rate becomes
  // 0.4, the length grows by 0.4 and xpos by 0.2.
  const float growth = gear * rate;
  xpos += growth / 2;
  ypos += growth / 2;
  xlength += growth;
  ylength += growth;
}

void PopupAnim::ResetValues() { xpos = ypos = xlength = ylength = rate = 0; }

}  // namespace zest
