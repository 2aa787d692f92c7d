/*
 * Small components that change a picture, a position or a particle system they are pointed at. Two
 * of them act by themselves when they are enabled, and the others wait for a call.
 */
#include "data/view/effects/small_effects.h"

#include "engine/draw/sprite.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"

namespace zest {
namespace {

constexpr float kChalkPerFrame = 0.125f;
constexpr Vec3 kHop{0, 0.5f, 0};
constexpr float kHopSeconds = 1;

}  // namespace

void ChalkFiller::OnEnable() { Ref(object().Get<Sprite>())->SetFillAmount(0); }

void ChalkFiller::OnFrame() {
  const Ref<Sprite> stroke = object().Get<Sprite>();
  // Counts frames and not seconds: eight steps of 0.125 go from 0 to 1, so the pace follows the
  // frame rate.
  stroke->SetFillAmount(stroke->FillAmount() + kChalkPerFrame);
}

void juggadGenuine::OnEnable() {
  TargetText->SetPosition(TargetTextTarget->Position());
  Holder->SetPosition(HolderTarget->Position());
}

void BleBleBle::Bleh() { PunchPosition(*bleh, kHop, kHopSeconds); }

void ParticlesPlayer::ShowParticles(int count) { particles->Emit(count); }

void ParticlesPlayer::StartContinuousEmission() {
  // Set before Play and cleared by StopEmission, so the two calls belong together.
  particles->style.loops = true;
  particles->Play();
}

void ParticlesPlayer::StopEmission() {
  particles->style.loops = false;
  particles->StopEmitting();
}

}  // namespace zest
