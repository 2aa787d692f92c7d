/*
 * Runs the curl-backed web client against a local server and checks what comes back: the last
 * reply of a redirect, errors for links that must not succeed, silence after a cancel, and a
 * timeout on a virtual clock. The fixture's server turns each served page into a URL, and Fetch
 * makes the asynchronous client look like one blocking call by polling until a request finishes.
 */
#include "driver/host/paced_web.h"
#include "platform/curl_web.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace zest {
namespace {

class WebRequests : public testing::Test {
 protected:
  // Returns the first request that finishes, whichever it is, so a test may have no other live
  // request when it calls this.
  WebReply Fetch(const std::string& url, float timeoutSeconds = 30) {
    web.Get(url, timeoutSeconds);
    for (;; web.AwaitActivity(10ms)) {
      for (const Web::Finished& request : web.Poll()) return request.reply;
    }
  }

  std::string Redirect(const std::string& path, const std::string& to) {
    return server.Serve(path, {.status = 302, .headers = {{"Location", to}}});
  }

  WebServer server;
  CurlWeb web;
};

TEST_F(WebRequests, FollowARedirectAndGiveTheLastReply) {
  // The length is given because the body holds a zero byte, at which a plain C string would end.
  const std::string body("a\0b", 3);
  const WebReply reply =
      Fetch(Redirect("/old", server.Serve("/new", {.body = body, .headers = {{"Date", "today"}}})));
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, body);
  EXPECT_EQ(reply.headers.at("date"), "today");
  EXPECT_FALSE(reply.headers.contains("location"));
}

TEST_F(WebRequests, WhatIsUnsafeOrUnboundedFails) {
  const std::string localFile = "file://" + ProjectFile("CMakeLists.txt").string();
  // The last link is one byte over the body limit, and the circle redirects to itself.
  const std::string links[] = {
      "",
      localFile,
      Redirect("/escape", localFile),
      Redirect("/circle", "/circle"),
      server.Url("/missing"),
      server.Serve("/huge", {.body = std::string(CurlWeb::kMostBodyBytes + 1, 'x')}),
  };
  for (const std::string& link : links) {
    const WebReply reply = Fetch(link);
    EXPECT_NE(reply.error, "") << link;
    EXPECT_TRUE(reply.body.empty()) << link;
  }
  EXPECT_NE(Fetch(server.Serve("/stalled", {.stalls = true}), 0.1f).error, "");
}

TEST_F(WebRequests, ACancelledOneNeverFinishes) {
  web.Cancel(web.Get("", 30));
  web.Cancel(web.Get(server.Serve("/first", {.body = "first"}), 30));
  // Had either cancelled request still reported, Fetch would have returned it instead of "second".
  EXPECT_EQ(Fetch(server.Serve("/second", {.body = "second"})).body, "second");
  EXPECT_TRUE(web.Poll().empty());
}

TEST_F(WebRequests, UnderTheDriverAStalledOneTimesOutByTheVirtualClock) {
  PacedWeb paced;
  paced.reach = PacedWeb::Reach::kLoopback;
  paced.patience = 10ms;
  paced.Get(server.Serve("/stalled", {.stalls = true}), 600);
  // 599 of the 600 virtual seconds pass without a result, and the next one brings the error.
  paced.Advance(599);
  EXPECT_TRUE(paced.Poll().empty());
  paced.Advance(1);
  EXPECT_NE(paced.Poll().at(0).reply.error, "");
}

}  // namespace
}  // namespace zest
