/*
 * Ties each request object to the host's request by id. The constructor registers it, and either
 * DeliverReplies or the destructor takes it out again, whichever comes first.
 */
#include "engine/io/web_request.h"

#include <map>

#include "engine/core/static.h"
#include "engine/host/host.h"

namespace zest {
namespace {

// Doesn't own the requests; they can't be copied, and each removes itself when destroyed.
Static<std::map<Web::RequestId, WebRequest*>> waiting;

}  // namespace

WebRequest::WebRequest(const std::string& url, float timeoutSeconds)
    : id(CurrentHost().web.Get(url, timeoutSeconds)) {
  waiting[id] = this;
}

WebRequest::~WebRequest() {
  // Nothing is left to erase once the reply has been delivered, and then there is nothing to
  // cancel.
  if (waiting.erase(id) != 0) CurrentHost().web.Cancel(id);
}

std::optional<std::string> WebRequest::Header(const std::string& lowerCaseName) const {
  const auto found = reply.headers.find(lowerCaseName);
  return found == reply.headers.end() ? std::nullopt : std::optional(found->second);
}

void WebRequest::DeliverReplies() {
  for (Web::Finished& finished : CurrentHost().web.Poll()) {
    const auto request = waiting.extract(finished.id);
    if (!request) continue;
    request.mapped()->reply = std::move(finished.reply);
    request.mapped()->done = true;
  }
}

}  // namespace zest
