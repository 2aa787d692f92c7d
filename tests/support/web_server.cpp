/*
 * Serves pages from memory on a loopback port and counts the requests. The library answers on its
 * own threads while the test adds pages and reads counts, so one mutex guards pages, hits and
 * isClosing. A stalled page holds its request open until the server is destroyed.
 */
#include "support/web_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "support/temporary_folder.h"

namespace zest {

struct WebServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++hits[request.path];
    // A copy, because the wait below lets go of the mutex and Serve may replace the page
    // meanwhile. An unknown path gets 404, though its hit is counted.
    const Page page = pages.contains(request.path) ? pages[request.path] : Page{.status = 404};
    if (page.stalls) closing.wait(lock, [this] { return isClosing; });
    response.status = page.status;
    response.body = page.body;
    for (const auto& [name, value] : page.headers) response.set_header(name, value);
  }

  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::condition_variable closing;
  bool isClosing = false;
  std::map<std::string, Page> pages;
  std::map<std::string, int> hits;
  std::jthread listener;
};

WebServer::WebServer() : state(std::make_unique<State>()) {
  httplib::Server& server = state->server;
  server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
  // An idle connection would hold up the server's end, and the library's usual options share the port.
  server.set_keep_alive_max_count(1);
  server.set_socket_options([](socket_t) {});
  state->port = server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("no port of the loopback address is free");
  // Listening blocks, so it has its own thread; the constructor returns once the server is
  // running, and a test can send requests at once.
  state->listener = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  {
    // The flag is set under the lock, so a request about to wait cannot miss it. Stalled requests
    // must be released before the join, which would otherwise wait for them for ever.
    const std::lock_guard lock(state->mutex);
    state->isClosing = true;
  }
  state->closing.notify_all();
  state->server.stop();
  state->listener.join();
}

std::string WebServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::string WebServer::Serve(const std::string& path, Page page) {
  const std::lock_guard lock(state->mutex);
  state->pages[path] = std::move(page);
  return Url(path);
}

void WebServer::ServePublishedLists() {
  const TemporaryFolder site;
  const std::string command = fmt::format("'{}' '{}' {}", ProjectFile("scripts/publish-lists").string(),
                                          site.path().string(), Url("/"));
  // NOLINTNEXTLINE(bugprone-command-processor): the script and its arguments are the tests' own.
  if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
  // The files are read into memory here, so the folder may vanish at the end of this method.
  for (const auto& file : std::filesystem::directory_iterator(site.path())) {
    Serve("/" + file.path().filename().string(), {ContentsOf(file)});
  }
}

int WebServer::Hits(const std::string& path) const {
  const std::lock_guard lock(state->mutex);
  // A path that was not requested gets an entry of 0.
  return state->hits[path];
}

}  // namespace zest
