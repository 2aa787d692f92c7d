/*
 * Classifies links by letting curl parse them and comparing the parts.
 */
#include "platform/system/links.h"

#include <curl/curl.h>

#include "platform/handle.h"

namespace zest {
namespace {

/// Empty if the link is malformed.
std::string PartOf(const std::string& url, CURLUPart part) {
  const Handle<CURLU, curl_url_cleanup> link(curl_url());
  char* text = nullptr;
  // Without flags, curl guesses no scheme, so a bare host name counts as malformed.
  if (curl_url_set(link.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(link.get(), part, &text, 0) != CURLUE_OK) return {};
  // The result is copied before the handle frees curl's text.
  return Handle<char, curl_free>(text).get();
}

}  // namespace

bool IsWebLink(const std::string& url) {
  const std::string scheme = PartOf(url, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

// Compares the whole host, so a name that merely begins with "localhost" does not pass. Curl
// leaves the brackets on an IPv6 host.
bool IsLoopbackLink(const std::string& url) {
  const std::string host = PartOf(url, CURLUPART_HOST);
  return IsWebLink(url) && (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
}

}  // namespace zest
