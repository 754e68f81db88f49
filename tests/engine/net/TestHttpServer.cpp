#include "tests/engine/net/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace engine::test {
namespace {

// Each line in extraHeaders must bring its own \r\n, because the blank line that ends the headers
// follows directly.
std::string Response(int status, std::string_view reason, std::string_view body,
                     std::string_view extraHeaders = {}) {
  std::string out = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n";
  out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  out += "Connection: close\r\n";
  out += extraHeaders;
  out += "\r\n";
  out += body;
  return out;
}

// The caller must have matched the prefix already, and digits must follow, since stoul throws
// otherwise: "/size/1024" gives 1024.
std::size_t NumberAfter(std::string_view path, std::string_view prefix) {
  return static_cast<std::size_t>(std::stoul(std::string(path.substr(prefix.size()))));
}

}  // namespace

TestHttpServer::TestHttpServer() {
  listener_ = UniqueFd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const int on = 1;
  setsockopt(listener_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // Port 0 lets the kernel pick a free port, so servers in parallel tests don't collide.
  const sockaddr_in address = Loopback(0);
  if (::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_.get(), 64) != 0) {
    throw std::runtime_error("test server cannot listen on 127.0.0.1");
  }
  port_ = BoundPort(listener_.get());
  // Started last, because the thread uses listener_ at once.
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
  // The order matters: the flag first, or the joins would wait forever; then the accept thread, so
  // that no worker is added while the list is being joined. Workers never take mutex_, so holding
  // it here cannot block them.
  stop_ = true;
  acceptThread_.join();
  std::lock_guard lock(mutex_);
  for (std::thread& worker : workers_) worker.join();
}

std::string TestHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int TestHttpServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(countMutex_);
  // find() leaves the map unchanged, so asking about a path nobody requested adds no entry.
  const auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

void TestHttpServer::AcceptLoop() {
  while (!stop_) {
    pollfd entry{listener_.get(), POLLIN, 0};
    // The 10 ms limit brings the loop back to stop_; a plain accept would block until the next
    // client.
    if (::poll(&entry, 1, 10) <= 0) continue;
    UniqueFd client(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!client.valid()) continue;
    // Counted before the worker starts, so a client that has its response is already included.
    ++connections_;
    std::lock_guard lock(mutex_);
    // The descriptor can only be moved, so the lambda has to be mutable to pass it on to Serve().
    workers_.emplace_back([this, fd = std::move(client)]() mutable { Serve(std::move(fd)); });
  }
}

bool TestHttpServer::WaitOrStop(int milliseconds) const {
  // Returns true only after the full wait; a stop ends it within about 5 ms and returns false, so
  // /slow then sends nothing.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    if (stop_) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return !stop_;
}

bool TestHttpServer::Send(int fd, std::string_view data) const {
  // send may accept only part of the data, so the loop drops what was sent and goes on with the
  // rest.
  while (!data.empty()) {
    // MSG_NOSIGNAL: a client that aborts (size cap, cancel) must not kill the test with SIGPIPE.
    const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

void TestHttpServer::Serve(UniqueFd client) {
  std::string request;
  // The request head may arrive in pieces; the blank line marks its end.
  while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
    pollfd entry{client.get(), POLLIN, 0};
    if (::poll(&entry, 1, 10) <= 0) continue;
    char buffer[1024];
    const ssize_t got = ::recv(client.get(), buffer, sizeof buffer, 0);
    // The client closed or failed before completing its request, so it is not counted.
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  // In "GET /text HTTP/1.1" the path starts at 4 and the next space is at 9, so 5 characters are
  // taken.
  const std::size_t pathStart = request.find(' ') + 1;
  const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
  {
    // Counted before the answer, so a test can see that /slow has arrived while it is still
    // waiting.
    std::lock_guard lock(countMutex_);
    ++counts_[path];
  }
  const int fd = client.get();
  if (path == "/text") {
    Send(fd, Response(200, "OK", "hello, skyramp\n", "Content-Type: text/plain\r\n"));
  } else if (path == "/bytes") {
    std::string body;
    for (int i = 0; i < 256; ++i) body.push_back(static_cast<char>(i));
    Send(fd, Response(200, "OK", body, "Content-Type: application/octet-stream\r\n"));
  } else if (path == "/slow") {
    if (WaitOrStop(10'000)) Send(fd, Response(200, "OK", "late"));
  } else if (path.rfind("/size/", 0) == 0) {
    Send(fd, Response(200, "OK", std::string(NumberAfter(path, "/size/"), 'x')));
  } else if (path.rfind("/stream/", 0) == 0) {
    // No Content-Length is sent: the body ends when the connection closes, and the client can't
    // know its size in advance.
    std::size_t left = NumberAfter(path, "/stream/");
    if (!Send(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
    while (left > 0) {
      const std::size_t chunk = std::min<std::size_t>(left, 1024);
      // Sending fails once the client hangs up, for example at its size cap, and the rest is
      // skipped.
      if (!Send(fd, std::string(chunk, 'y'))) return;
      left -= chunk;
    }
  } else if (path.rfind("/redirect/", 0) == 0) {
    const std::size_t hops = NumberAfter(path, "/redirect/");
    if (hops == 0) {
      Send(fd, Response(200, "OK", "landed"));
    } else {
      // Each hop points to the next lower number, so /redirect/3 answers with three redirects
      // before "landed".
      const std::string next = "Location: /redirect/" + std::to_string(hops - 1) + "\r\n";
      Send(fd, Response(302, "Found", "", next));
    }
  } else if (path.rfind("/redirect-to?", 0) == 0) {
    // The target is copied into the header as it stands, which lets tests redirect to any scheme.
    const std::string target = path.substr(std::string_view("/redirect-to?").size());
    Send(fd, Response(302, "Found", "", "Location: " + target + "\r\n"));
  } else {
    Send(fd, Response(404, "Not Found", "not found"));
  }
  ::shutdown(fd, SHUT_WR);
}

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Socket addresses hold port and address in network byte order, hence htons and htonl.
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

std::uint16_t BoundPort(int fd) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  // Asks the kernel for the port it assigned, which the address passed to bind doesn't show.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

std::uint16_t UnusedLoopbackPort() {
  // The socket is bound to learn a free port but never listens, and it closes on return, so
  // connections to that port are refused.
  UniqueFd probe(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_in address = Loopback(0);
  ::bind(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return BoundPort(probe.get());
}

}  // namespace engine::test
