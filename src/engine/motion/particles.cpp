/*
 * Emits particles in a burst and at a steady rate, then moves, ages and removes them each frame.
 * Play only sets up the run; OnAnimate does the emitting, while Emit can also be called alone.
 * Particles keep world positions, so those already out don't follow the object.
 */
#include "engine/motion/particles.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace zest {
namespace {

float Within(Spread spread) { return Random::Decorative(spread.low, spread.high); }

}  // namespace

void Particles::Play() {
  if (playing) return;
  playing = hasPlayed = true;
  playedSeconds = owed = 0;
  burstIsOwed = true;
}

void Particles::Emit(int count) {
  if (style.pictures.empty() || count <= 0) return;
  // Set here too, so that a lone Emit can also lead to the object's removal at the end.
  hasPlayed = true;
  const Vec2 origin = object().Position();
  const auto choices = static_cast<float>(style.pictures.size());
  for (int i = 0; i < count; ++i) {
    const float direction = glm::radians(Within(style.direction));
    const float spin = Within(style.spin);
    // The picture index is limited because a draw at the upper end would lie one past the last
    // picture. Particles without spin stay upright, the others start at a random angle.
    particles.push_back({
        .picture = style.pictures[static_cast<std::size_t>(std::min(Within({0, choices}), choices - 1))],
        .position = origin + style.area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})},
        .velocity = Vec2(std::cos(direction), std::sin(direction)) * Within(style.speed),
        .age = 0,
        .life = Within(style.life),
        .scale = Within(style.scale),
        .angle = spin == 0 ? 0 : Within({0, 360}),
        .spin = spin,
    });
  }
}

void Particles::Draw(const Brush& brush) const {
  for (const Particle& particle : particles) {
    const float t = particle.age / particle.life;
    // Squaring t holds the start colour for longer: at half its life a particle is a quarter of
    // the way to the end colour.
    Color tint = Lerp(style.startColor, style.endColor, t * t) * color;
    // With a fadeIn of 0 the condition fails, so there is no division by zero.
    if (t < style.fadeIn) tint.a *= t / style.fadeIn;
    const Vec2 size =
        particle.picture.Size() * (particle.scale * Lerp(1.0f, style.endScale, t) / kPixelsPerUnit);
    brush.Billboard(particle.picture, {particle.position, 0}, size, particle.angle, tint);
  }
}

void Particles::OnEnable() {
  if (playsOnEnable) Play();
}

void Particles::OnDisable() {
  StopEmitting();
  Clear();
}

void Particles::OnAnimate() {
  const float seconds = style.realTime ? Time::RealDelta() : Time::Delta();
  // Not in Play: a copy of a template is created first and put in its place afterwards.
  if (std::exchange(burstIsOwed, false) && playing) Emit(style.burst);
  if (playing) {
    owed += style.rate * seconds;
    Emit(static_cast<int>(owed));
    // Keeps the fraction for the next frame. At a rate of 30 and frames of 0.05 seconds, 1.5 are
    // owed: one is emitted and 0.5 carried over, so the next frame emits two.
    owed -= std::floor(owed);
    playedSeconds += seconds;
    playing = style.loops || playedSeconds < style.duration;
  }
  for (Particle& particle : particles) {
    particle.age += seconds;
    // The limit of 0 keeps strong drag in a long frame from reversing the movement: with drag 5
    // and 0.3 seconds the factor would be -0.5.
    particle.velocity =
        (particle.velocity + style.gravity * seconds) * std::max(1 - style.drag * seconds, 0.0f);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Without hasPlayed, an emitter still waiting for its first Play would destroy its object at
  // once.
  if (destroysObjectAtEnd && hasPlayed && !playing && particles.empty()) object().Destroy();
}

}  // namespace zest
