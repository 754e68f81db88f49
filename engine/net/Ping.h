#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/net/UniqueFd.h"

namespace engine {

/// How a ping measures the round trip.
enum class PingMethod {
  Auto,  ///< ICMP echo where the system allows unprivileged ICMP sockets, else TCP connect
  Icmp,  ///< ICMP echo only; fails at once where not allowed
  Tcp,   ///< time to a TCP connect answer (accepted or refused) on `tcpPort`
};

struct PingOptions {
  /// A ping that has not answered by then is done with time -1.
  int timeoutMs = 2000;
  PingMethod method = PingMethod::Auto;
  std::uint16_t tcpPort = 80;
  /// Host names are looked up here only, never through DNS, so a ping cannot stall a frame.
  std::string hostsFile = "/etc/hosts";
};

/// One round-trip measurement to an IPv4 address, started at construction and advanced by
/// isDone(), which the owner calls once per frame. Never blocks.
class Ping {
 public:
  /// `address` is an IPv4 literal or a host name listed in the hosts file.
  explicit Ping(std::string_view address, PingOptions options = {});
  Ping(Ping&&) noexcept = default;
  Ping& operator=(Ping&&) noexcept = default;
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;
  ~Ping() = default;

  /// Checks for the answer (or the timeout) without waiting; true once finished.
  bool isDone();
  /// Round trip in whole milliseconds once done; -1 before that and on failure or timeout.
  int time() const { return time_; }
  /// The IPv4 address pinged; empty when the address could not be resolved.
  const std::string& ip() const { return ip_; }
  /// The method in use (Icmp or Tcp); Auto when the ping never started.
  PingMethod method() const { return method_; }

  /// Whether this process may open unprivileged ICMP echo sockets.
  static bool IcmpAvailable();

 private:
  void Start(std::string_view address);
  bool StartIcmp();
  void StartTcp();
  void PollIcmp();
  void PollTcp();
  void Succeed(std::chrono::nanoseconds roundTrip);
  void Fail();
  std::chrono::nanoseconds Elapsed() const;

  PingOptions options_;
  std::string ip_;
  PingMethod method_ = PingMethod::Auto;
  UniqueFd socket_;
  std::uint16_t sequence_ = 0;
  std::chrono::steady_clock::time_point sentAt_{};
  timespec sentAtRealtime_{};  // compared with the kernel's receive timestamp
  bool done_ = false;
  int time_ = -1;
};

}  // namespace engine
