/*
 * Fetches web pages through curl's multi interface, without a thread of its own. Get hands out an
 * id and queues the transfer, Poll drives the transfers and collects those that have ended, and
 * AwaitActivity sleeps until there is something to do. Links that are refused take the same way
 * out as finished requests, so a caller finds every failure in Poll. The curl session is created
 * by the first acceptable link.
 */
#include "platform/curl_web.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "platform/handle.h"
#include "platform/system/links.h"

namespace zest {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

// curl holds pointers to reply and headerBytes while the request runs, so a Transfer must not
// move. The map that owns it keeps its entries in place.
struct Transfer {
  Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
  WebReply reply;
  std::size_t headerBytes = 0;
};

/// Taking fewer bytes than were offered makes curl fail the request.
std::size_t TakeBody(const char* bytes, std::size_t, std::size_t count, void* reply) {
  std::string& body = static_cast<WebReply*>(reply)->body;
  // Checked before appending, so the body never exceeds the bound. The refusal comes back as
  // CURLE_WRITE_ERROR, which Conclude words as a reply that is too large.
  if (body.size() + count > CurlWeb::kMostBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

/// curl keeps the headers until the request ends, so they need a bound too.
std::size_t CountHeader(const char*, std::size_t, std::size_t count, void* total) {
  constexpr std::size_t kMostHeaderBytes = 256 << 10;
  // The total is not reset between redirects, so the bound of 262144 bytes holds for the whole
  // chain.
  return (*static_cast<std::size_t*>(total) += count) > kMostHeaderBytes ? 0 : count;
}

WebReply Conclude(CURL* easy, CURLcode result, WebReply reply) {
  // Stays 0 when no response came, as after a failed connection.
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  // Asks for the headers of the last response, so those of the redirects before it are left out.
  constexpr int kLastRequest = -1;
  for (curl_header* header = nullptr;
       (header = curl_easy_nextheader(easy, CURLH_HEADER, kLastRequest, header));) {
    std::string name = header->name;
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Names are in lower case for lookup, and of a repeated header the last value remains.
    reply.headers[name] = header->value;
  }
  if (result != CURLE_OK) {
    reply.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    // Part of a body is of no use after a failed transfer. A reply such as HTTP 404 is complete
    // and keeps its body beside the error.
    reply.body.clear();
  } else if (status >= kFirstErrorStatus) {
    reply.error = fmt::format("HTTP {}", status);
  }
  return reply;
}

bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Trying a request will tell.
  const Handle<ifaddrs, freeifaddrs> list(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address, and ifa_addr is null then.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Both bits are masked but just one may be set: an interface that is running and loopback does
    // not count.
    const bool isOutward = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (isOutward && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

/// A publisher who tries lists out on this very machine needs no network.
bool HasLocalLinkOverride() {
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    if (variable.starts_with("ZESTWICK_") && IsLoopbackLink(variable.substr(variable.find('=') + 1)))
      return true;
  }
  return false;
}

}  // namespace

class CurlWeb::Session {
 public:
  // Members are destroyed in reverse order, transfers before multi, so each handle is first taken
  // out of the multi handle here.
  ~Session() {
    while (!transfers.empty()) Remove(transfers.begin()->first);
  }

  void Add(RequestId id, const std::string& url, float timeoutSeconds) {
    Transfer& transfer = transfers[id];
    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Zero would mean no time limit to curl, so the least is one millisecond: 0.0004 seconds
    // rounds to 0 and becomes 1, while 2.5 become 2500.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not wait for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Zestwick");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.reply);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, CountHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer.headerBytes);
    // A proxy set in the environment could not reach this machine's own loopback address.
    if (IsLoopbackLink(url)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    // Nothing is sent yet; the transfer starts with the next Advance.
    curl_multi_add_handle(multi.get(), easy);
  }

  void Remove(RequestId id) {
    const auto found = transfers.find(id);
    // An id that is unknown or already finished is ignored, so Cancel may come late.
    if (found == transfers.end()) return;
    curl_multi_remove_handle(multi.get(), found->second.easy.get());
    transfers.erase(found);
  }

  void Advance(std::vector<Finished>& finished) {
    int count = 0;
    // Does what can be done without waiting, and returns.
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
      auto& [id, transfer] = *std::ranges::find(transfers, done->easy_handle,
                                                [](const auto& entry) { return entry.second.easy.get(); });
      // The message and the headers belong to the handle, so everything is read from them before
      // Remove destroys it.
      finished.push_back({id, Conclude(done->easy_handle, done->data.result, std::move(transfer.reply))});
      Remove(finished.back().id);
    }
  }

  void Await(std::chrono::milliseconds longest) {
    // Returns early when a transfer has something to do. With no transfers it sleeps for the full
    // time.
    curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
  }

 private:
  Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  std::map<RequestId, Transfer> transfers;
};

// Defined here because destroying the session needs the complete Session class.
CurlWeb::CurlWeb() = default;
CurlWeb::~CurlWeb() = default;

bool CurlWeb::IsReachable() const { return HasNetworkInterface() || HasLocalLinkOverride(); }

Web::RequestId CurlWeb::Get(const std::string& url, float timeoutSeconds) {
  const RequestId id = ++lastId;
  if (!IsWebLink(url)) {
    refused.push_back({id, {.error = "Not an http or https link"}});
    return id;
  }
  if (!session) {
    // The static runs curl's global setup once per process, however many objects there are.
    [[maybe_unused]] static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    session = std::make_unique<Session>();
  }
  // Zero and negative times stand for the usual limit.
  session->Add(id, url, timeoutSeconds > 0 ? timeoutSeconds : kUsualTimeoutSeconds);
  return id;
}

void CurlWeb::Cancel(RequestId id) {
  // The id may be in either place, so both are cleared, and a later Poll does not report it.
  std::erase_if(refused, [id](const Finished& request) { return request.id == id; });
  if (session) session->Remove(id);
}

std::vector<Web::Finished> CurlWeb::Poll() {
  // Takes the refused requests and leaves the list empty, so each is reported once.
  std::vector<Finished> finished = std::exchange(refused, {});
  if (session) session->Advance(finished);
  return finished;
}

void CurlWeb::AwaitActivity(std::chrono::milliseconds longest) {
  // With a refusal waiting, Poll already has something to return, so there is no sleep.
  if (session && refused.empty()) session->Await(longest);
}

}  // namespace zest
