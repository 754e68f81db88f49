#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace engine::test {

/// A one-route HTTP server on 127.0.0.1 (ephemeral port) that answers every request with the
/// body and status set last, then closes the connection.
class LocalJsonServer {
 public:
  LocalJsonServer();
  ~LocalJsonServer();
  LocalJsonServer(const LocalJsonServer&) = delete;
  LocalJsonServer& operator=(const LocalJsonServer&) = delete;

  void Respond(int status, std::string body);
  std::string Url() const;
  int requests() const { return requests_; }

 private:
  void Loop();

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  int status_ = 200;
  std::string body_ = "{}";
  std::thread thread_;
};

}  // namespace engine::test
