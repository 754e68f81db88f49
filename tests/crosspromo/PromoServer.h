#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace game::test {

/// A small HTTP server on 127.0.0.1 serving bodies the test sets per path; unknown paths are
/// 404. One accept thread answers each request in turn and closes the connection.
class PromoServer {
 public:
  PromoServer();
  ~PromoServer();
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  void Serve(const std::string& path, std::string body, int status = 200);
  std::string Url(std::string_view path) const;
  int RequestCount(const std::string& path) const;
  int TotalRequests() const;

 private:
  struct Route {
    int status;
    std::string body;
  };
  void AcceptLoop();
  void Answer(int client);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> counts_;
  std::thread thread_;
};

/// A loopback port nothing listens on.
std::uint16_t ClosedLoopbackPort();

}  // namespace game::test
