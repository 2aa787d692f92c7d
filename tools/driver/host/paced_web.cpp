/*
 * Passes requests on to the real network and times them by two clocks: the virtual one decides
 * when a request times out, the real one how long Poll may block for it. Get notes both limits in
 * `pending`, and an entry stays there until Poll reports it or Cancel drops it.
 */
#include "driver/host/paced_web.h"

#include <algorithm>

#include "platform/system/links.h"

namespace zest {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kNap(10);

}  // namespace

void PacedWeb::CancelAll() {
  while (!pending.empty()) Cancel(pending.begin()->first);
}

Web::RequestId PacedWeb::Get(const std::string& url, float timeoutSeconds) {
  const bool isInReach = reach == Reach::kEverywhere || (reach == Reach::kLoopback && IsLoopbackLink(url));
  // An empty link fails at once, as any link does without a network.
  const RequestId id = web.Get(isInReach ? url : "", timeoutSeconds);
  pending[id] = {now + (timeoutSeconds > 0 ? timeoutSeconds : CurlWeb::kUsualTimeoutSeconds),
                 RealClock::now() + patience};
  return id;
}

void PacedWeb::Cancel(RequestId id) {
  web.Cancel(id);
  pending.erase(id);
}

std::vector<Web::Finished> PacedWeb::Poll() {
  std::vector<Finished> finished;
  while (!pending.empty()) {
    for (Finished& request : web.Poll()) {
      pending.erase(request.id);
      finished.push_back(std::move(request));
    }
    // Requests past their patience no longer hold up the frame, but each call still asks for their
    // replies once.
    if (!IsAwaitingAny()) break;
    web.AwaitActivity(kNap);
  }
  for (const auto& [id, request] : pending) {
    if (now >= request.timesOutAt) finished.push_back({id, {.error = "Timeout was reached"}});
  }
  // Drops the ones that timed out above, which are still in `pending` and under way in the real
  // web.
  for (const Finished& request : finished) Cancel(request.id);
  // Replies come in by chance of the network, so they are put in the order of their ids.
  std::ranges::sort(finished, {}, &Finished::id);
  return finished;
}

bool PacedWeb::IsAwaitingAny() const {
  return std::ranges::any_of(pending,
                             [](const auto& entry) { return RealClock::now() < entry.second.awaitedUntil; });
}

}  // namespace zest
