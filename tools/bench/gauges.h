// The stopwatch and the scales, which the benchmark and its floor share.
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zest {

template <class Work>
double MillisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value that this share (below 1) of the samples does not exceed.
inline double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size())));
}

inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }

/// One of the kernel's memory figures of this process.
inline double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the kernel does not tell " + field);
}

inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
inline double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace zest
