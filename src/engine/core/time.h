// Game time, real time and the wall clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace zest::Time {

inline constexpr float kFixedStep = 0.02f;
/// A frame never counts for more, so that a clock that ticks in seconds skips none.
inline constexpr float kLongestFrame = 1.0f / 3;

/// This frame's game seconds: 0 while the game stands still, kFixedStep inside a fixed step.
float Delta();
float RealDelta();
/// Game seconds since launch.
float Now();
float RealNow();
float SinceSceneLoad();
std::uint64_t Frame();

float Scale();
/// 0 stops game time from the next frame on; 1 lets it run.
void SetScale(float scale);

std::chrono::system_clock::time_point WallClock();

/// For the engine: the clocks in full precision, and what moves them.
double Exact();
double ExactReal();
void BeginFrame(float realSeconds);
/// True, with Delta() a fixed step, for as long as this frame has one left to run.
bool BeginFixedStep();
void MarkSceneLoad();

}  // namespace zest::Time
