/*
 * Serves canned HTTP answers to tests over a loopback socket. The constructor binds, listens and
 * starts a thread that takes one connection at a time, reads the request head, sends the current
 * status and body, and closes. Respond and the thread share that pair under a mutex, while the
 * stop flag and request count are atomics.
 */
#include "tests/engine/sdk/LocalJsonServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::test {

LocalJsonServer::LocalJsonServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Loop(); });
}

LocalJsonServer::~LocalJsonServer() {
  // The flag goes first or the join would never return, and the listener closes last because the
  // loop still polls it.
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

void LocalJsonServer::Respond(int status, std::string body) {
  std::lock_guard lock(mutex_);
  status_ = status;
  body_ = std::move(body);
}

std::string LocalJsonServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/config.json";
}

void LocalJsonServer::Loop() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    // The 20 ms timeout lets an idle loop notice the stop flag.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    // Read the request head; the body of a GET is empty.
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd c{client, POLLIN, 0};
      if (::poll(&c, 1, 1000) <= 0) break;
      const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    // Counted before the answer is sent, so a client that has its answer is already in requests().
    ++requests_;
    std::string response;
    {
      std::lock_guard lock(mutex_);
      response = "HTTP/1.1 " + std::to_string(status_) +
                 " Status\r\nContent-Type: application/json\r\n" +
                 "Content-Length: " + std::to_string(body_.size()) +
                 "\r\nConnection: close\r\n\r\n" + body_;
    }
    std::size_t sent = 0;
    // send may accept only part of the data; MSG_NOSIGNAL turns a closed peer into an error
    // instead of SIGPIPE.
    while (sent < response.size()) {
      const ssize_t n =
          ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::close(client);
  }
}

}  // namespace engine::test
