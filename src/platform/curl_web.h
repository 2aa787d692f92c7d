// Web requests that run beside the frame loop and never hold it up.
#pragma once

#include <chrono>
#include <memory>

#include "engine/host/web.h"

namespace zest {

class CurlWeb : public Web {
 public:
  /// A longer reply is a failed request.
  static constexpr std::size_t kMostBodyBytes = 8 << 20;
  /// For a request that names no timeout of its own.
  static constexpr float kUsualTimeoutSeconds = 30;

  CurlWeb();
  ~CurlWeb() override;

  bool IsReachable() const override;
  RequestId Get(const std::string& url, float timeoutSeconds) override;
  void Cancel(RequestId id) override;
  std::vector<Finished> Poll() override;

  /// Sleeps until Poll has something to do, or for `longest`.
  void AwaitActivity(std::chrono::milliseconds longest);

 private:
  class Session;

  /// Made for the first request, since setting up TLS takes a while.
  std::unique_ptr<Session> session;
  std::vector<Finished> refused;
  RequestId lastId = 0;
};

}  // namespace zest
