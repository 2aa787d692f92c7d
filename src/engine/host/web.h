// The network.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zest {

struct WebReply {
  int status = 0;
  std::string error;  ///< Empty unless the request failed or the status is 400 or more.
  std::map<std::string, std::string> headers;  ///< Names in lower case.
  std::string body;
};

class Web {
 public:
  using RequestId = std::uint64_t;

  struct Finished {
    RequestId id;
    WebReply reply;
  };

  virtual ~Web() = default;

  virtual bool IsReachable() const = 0;
  /// Every request that is not cancelled comes out of Poll exactly once, also one with an empty or bad link.
  virtual RequestId Get(const std::string& url, float timeoutSeconds) = 0;
  virtual void Cancel(RequestId id) = 0;
  /// Called at the start of each frame.
  virtual std::vector<Finished> Poll() = 0;
};

}  // namespace zest
