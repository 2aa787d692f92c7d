// Fetching something from the web, inside a routine:
//
//     WebRequest request(url, 5);
//     co_await request.Finished();
//     if (!request.Failed()) Use(request.text());
#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/host/web.h"

namespace zest {

/// A GET, sent when it is made and given up when it is destroyed.
class WebRequest {
 public:
  /// Even a request with no time-out of its own ends some day.
  static constexpr float kLongestWait = 30;

  explicit WebRequest(const std::string& url, float timeoutSeconds = kLongestWait);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  auto Finished() const {
    return Until([this] { return done; });
  }
  bool IsDone() const { return done; }
  /// A network error, or an error status from the server.
  bool Failed() const { return !reply.error.empty(); }
  const std::string& error() const { return reply.error; }
  const std::string& text() const { return reply.body; }
  std::optional<std::string> Header(const std::string& lowerCaseName) const;

  /// For the engine.
  static void DeliverReplies();

 private:
  Web::RequestId id;
  WebReply reply;
  bool done = false;
};

}  // namespace zest
