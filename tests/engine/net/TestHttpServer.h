#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/UniqueFd.h"

namespace engine::test {

/// A tiny HTTP/1.1 server on 127.0.0.1 (ephemeral port) running on its own threads.
/// Routes:
///   /text               200, "hello, skyramp\n"
///   /bytes              200, the 256 byte values 0..255
///   /missing            404
///   /slow               answers only after 10 s (or never, if stopped first)
///   /size/N             200, N bytes with Content-Length
///   /stream/N           200, N bytes without Content-Length (ends by closing)
///   /redirect/N         302 to /redirect/N-1; /redirect/0 is 200 "landed"
///   /redirect-to?URL    302 to URL as given
class TestHttpServer {
 public:
  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string Url(std::string_view path) const;
  /// Requests received for this path (query included), answered or not.
  int RequestCount(const std::string& path) const;
  /// TCP connections accepted so far (every response closes its connection).
  int ConnectionCount() const { return connections_; }

 private:
  void AcceptLoop();
  void Serve(UniqueFd client);
  bool Send(int fd, std::string_view data) const;
  bool WaitOrStop(int milliseconds) const;

  UniqueFd listener_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread acceptThread_;
  std::mutex mutex_;  // guards workers_ and counts_
  std::vector<std::thread> workers_;
  mutable std::mutex countMutex_;
  std::map<std::string, int> counts_;
};

/// A port on 127.0.0.1 that nothing listens on (bound, then released).
std::uint16_t UnusedLoopbackPort();
/// 127.0.0.1 at `port` (0: any free port when binding).
sockaddr_in Loopback(std::uint16_t port);
/// The local port a socket is bound to.
std::uint16_t BoundPort(int fd);

}  // namespace engine::test
