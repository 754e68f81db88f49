/*
 * Runs a small HTTP responder on loopback for tests. The constructor binds and listens before it
 * starts the thread, so a URL can be fetched as soon as the object exists. That thread takes one
 * connection at a time, reads the request head, counts the path and sends the stored reply. Routes
 * and counts are shared with the test thread under one mutex, while the stop flag is atomic.
 * Destruction raises the flag, joins the thread and then closes the listening socket.
 */
#include "tests/crosspromo/PromoServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace game::test {
namespace {

// The port is left at 0, so the kernel picks a free one and getsockname reads it back. The caller
// owns the returned descriptor.
int BindLoopback(std::uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("bind");
  }
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

bool WaitReadable(int fd, int milliseconds) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, milliseconds) > 0;
}

}  // namespace

PromoServer::PromoServer() {
  listener_ = BindLoopback(port_);
  ::listen(listener_, 16);
  thread_ = std::thread([this] { AcceptLoop(); });
}

PromoServer::~PromoServer() {
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

void PromoServer::Serve(const std::string& path, std::string body, int status) {
  std::lock_guard lock(mutex_);
  routes_[path] = {status, std::move(body)};
}

std::string PromoServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int PromoServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

int PromoServer::TotalRequests() const {
  std::lock_guard lock(mutex_);
  int total = 0;
  for (const auto& [path, count] : counts_) total += count;
  return total;
}

void PromoServer::AcceptLoop() {
  while (!stop_) {
    // The 20 ms timeout bounds how long the loop goes without checking stop_, so the destructor's
    // join need not wait for a connection.
    if (!WaitReadable(listener_, 20)) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Answer(client);
    ::close(client);
  }
}

void PromoServer::Answer(int client) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    if (!WaitReadable(client, 2000)) return;
    const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  const std::size_t start = request.find(' ');
  const std::size_t end = request.find(' ', start + 1);
  // "GET /a HTTP/1.1" has spaces at 3 and 6, giving "/a". A request without two spaces gives an
  // empty path, which is still counted.
  const std::string path = start == std::string::npos || end == std::string::npos
                               ? std::string()
                               : request.substr(start + 1, end - start - 1);
  Route route{404, "not found"};
  {
    std::lock_guard lock(mutex_);
    ++counts_[path];
    // Copied out under the lock, so a slow send below does not block Serve or the counters.
    if (const auto it = routes_.find(path); it != routes_.end()) route = it->second;
  }
  std::string response = "HTTP/1.1 " + std::to_string(route.status) +
                         (route.status == 200 ? " OK" : " Error") +
                         "\r\nContent-Length: " + std::to_string(route.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + route.body;
  std::size_t sent = 0;
  while (sent < response.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a closed peer an
    // error return instead of a SIGPIPE.
    const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::uint16_t ClosedLoopbackPort() {
  std::uint16_t port = 0;
  const int fd = BindLoopback(port);
  ::close(fd);
  return port;
}

}  // namespace game::test
