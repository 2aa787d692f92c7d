// The real network, kept in step with a virtual clock.
//
// The clock stands still for a new request until it is answered, so the reply arrives on the next frame in
// every run. Only a request that outlasts `patience` lets the clock go on, and then times out by that clock.
#pragma once

#include <chrono>
#include <map>

#include "platform/curl_web.h"

namespace zest {

class PacedWeb : public Web {
 public:
  enum class Reach { kNothing, kLoopback, kEverywhere };

  Reach reach = Reach::kNothing;
  std::chrono::milliseconds patience{3000};

  void Advance(float seconds) { now += seconds; }
  void CancelAll();

  bool IsReachable() const override { return reach != Reach::kNothing; }
  RequestId Get(const std::string& url, float timeoutSeconds) override;
  void Cancel(RequestId id) override;
  std::vector<Finished> Poll() override;

 private:
  struct Pending {
    double timesOutAt;
    std::chrono::steady_clock::time_point awaitedUntil;
  };

  bool IsAwaitingAny() const;

  CurlWeb web;
  std::map<RequestId, Pending> pending;
  double now = 0;
};

}  // namespace zest
