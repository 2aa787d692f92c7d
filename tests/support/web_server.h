// A real HTTP server on loopback.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace zest {

/// Answers 404 to whatever it has not been told to serve.
class WebServer {
 public:
  struct Page {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    bool stalls = false;  ///< Takes the request and never answers.
  };

  WebServer();
  ~WebServer();

  /// Paths start with "/".
  std::string Url(const std::string& path) const;
  /// Gives the page's link. A later call replaces the page.
  std::string Serve(const std::string& path, Page page);
  /// All that scripts/publish-lists makes of remote/.
  void ServePublishedLists();
  int Hits(const std::string& path) const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace zest
