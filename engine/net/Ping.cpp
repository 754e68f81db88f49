#include "engine/net/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/net/HostsFile.h"

namespace engine {
namespace {

constexpr std::uint8_t kEchoRequest = 8;
constexpr std::uint8_t kEchoReply = 0;
constexpr std::size_t kIcmpHeaderSize = 8;

// Blocking mode with MSG_DONTWAIT on every call: some kernels (gVisor) stamp the arrival time of
// a packet on an O_NONBLOCK socket only when it is read, which would hide the real round trip.
UniqueFd OpenIcmpSocket() {
  return UniqueFd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP));
}

// Errors meaning "this system does not let us use ICMP sockets", as opposed to a network fault.
bool IcmpNotPermitted(int error) {
  return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == EAFNOSUPPORT ||
         error == ESOCKTNOSUPPORT;
}

std::uint16_t InternetChecksum(const std::uint8_t* data, std::size_t length) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i + 1 < length; i += 2) sum += (data[i] << 8) | data[i + 1];
  if (length % 2 != 0) sum += data[length - 1] << 8;
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum);
}

sockaddr_in SocketAddress(const std::string& ip, std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
  return address;
}

std::string Printable(std::string_view text) {
  std::string out;
  for (const char ch : text.substr(0, 100)) {
    const auto c = static_cast<unsigned char>(ch);
    out.push_back(c < 0x20 || c == 0x7F ? '?' : ch);
  }
  return out;
}

std::uint16_t NextSequence() {
  static std::uint16_t sequence = 0;
  return ++sequence;
}

std::chrono::nanoseconds Difference(const timespec& later, const timespec& earlier) {
  return std::chrono::seconds(later.tv_sec - earlier.tv_sec) +
         std::chrono::nanoseconds(later.tv_nsec - earlier.tv_nsec);
}

}  // namespace

Ping::Ping(std::string_view address, PingOptions options) : options_(std::move(options)) {
  Start(address);
}

bool Ping::IcmpAvailable() {
  return OpenIcmpSocket().valid();
}

void Ping::Start(std::string_view address) {
  const std::string text(address);
  in_addr parsed{};
  if (inet_pton(AF_INET, text.c_str(), &parsed) == 1) {
    ip_ = text;
  } else if (IsValidHostName(text)) {
    const auto found = LookupHostsFile(text, options_.hostsFile);
    if (!found) {
      Debug::LogWarning("Ping: \"" + text + "\" is not an IPv4 address or a name in " +
                        options_.hostsFile);
      Fail();
      return;
    }
    ip_ = *found;
  } else {
    Debug::LogWarning("Ping: invalid address \"" + Printable(text) + "\"");
    Fail();
    return;
  }

  if (options_.method != PingMethod::Tcp && StartIcmp()) return;
  if (options_.method == PingMethod::Icmp) {
    Debug::LogWarning("Ping: unprivileged ICMP sockets are not allowed on this system");
    Fail();
    return;
  }
  StartTcp();
}

// False when ICMP sockets are not allowed, so the caller can fall back to TCP.
bool Ping::StartIcmp() {
  UniqueFd fd = OpenIcmpSocket();
  if (!fd.valid()) {
    if (!IcmpNotPermitted(errno)) {
      Debug::LogWarning(std::string("Ping: cannot open an ICMP socket: ") + std::strerror(errno));
    }
    static bool told = false;
    if (!told && options_.method == PingMethod::Auto) {
      told = true;
      Debug::Write(LogLevel::Debug, "Ping: no unprivileged ICMP here; timing TCP connects");
    }
    return false;
  }
  const int on = 1;
  // Kernel receive timestamps keep the frame-rate polling out of the measurement.
  setsockopt(fd.get(), SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
  // Reports "unreachable" answers as receive errors instead of silently dropping them.
  setsockopt(fd.get(), IPPROTO_IP, IP_RECVERR, &on, sizeof on);

  method_ = PingMethod::Icmp;
  socket_ = std::move(fd);
  sequence_ = NextSequence();
  // The kernel fills in the identifier of a datagram ICMP socket and filters replies by it.
  std::uint8_t packet[kIcmpHeaderSize + 8] = {kEchoRequest,
                                              0,
                                              0,
                                              0,
                                              0,
                                              0,
                                              static_cast<std::uint8_t>(sequence_ >> 8),
                                              static_cast<std::uint8_t>(sequence_ & 0xFF)};
  std::memcpy(packet + kIcmpHeaderSize, "skyramp", 8);
  const std::uint16_t checksum = InternetChecksum(packet, sizeof packet);
  packet[2] = static_cast<std::uint8_t>(checksum >> 8);
  packet[3] = static_cast<std::uint8_t>(checksum & 0xFF);

  const sockaddr_in target = SocketAddress(ip_, 0);
  sentAt_ = std::chrono::steady_clock::now();
  clock_gettime(CLOCK_REALTIME, &sentAtRealtime_);
  if (::sendto(socket_.get(), packet, sizeof packet, MSG_DONTWAIT,
               reinterpret_cast<const sockaddr*>(&target), sizeof target) < 0) {
    // No route, network down, broadcast target: a failed ping, not a reason to try TCP.
    Fail();
  }
  return true;
}

void Ping::StartTcp() {
  method_ = PingMethod::Tcp;
  socket_ = UniqueFd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket_.valid()) {
    Debug::LogWarning(std::string("Ping: cannot open a TCP socket: ") + std::strerror(errno));
    Fail();
    return;
  }
  const sockaddr_in target = SocketAddress(ip_, options_.tcpPort);
  sentAt_ = std::chrono::steady_clock::now();
  if (::connect(socket_.get(), reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
    Succeed(Elapsed());
  } else if (errno == ECONNREFUSED) {
    Succeed(Elapsed());
  } else if (errno != EINPROGRESS) {
    Fail();
  }
}

bool Ping::isDone() {
  if (done_) return true;
  if (method_ == PingMethod::Icmp) PollIcmp();
  if (method_ == PingMethod::Tcp) PollTcp();
  if (!done_ && Elapsed() >= std::chrono::milliseconds(options_.timeoutMs)) Fail();
  return done_;
}

void Ping::PollIcmp() {
  for (;;) {
    std::uint8_t buffer[512];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    iovec io{buffer, sizeof buffer};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t length = ::recvmsg(socket_.get(), &message, MSG_DONTWAIT);
    if (length < 0) {
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) Fail();
      return;
    }
    // A datagram ICMP socket delivers the ICMP message without the IP header.
    if (static_cast<std::size_t>(length) < kIcmpHeaderSize || buffer[0] != kEchoReply) continue;
    const auto sequence = static_cast<std::uint16_t>((buffer[6] << 8) | buffer[7]);
    if (sequence != sequence_) continue;

    const std::chrono::nanoseconds elapsed = Elapsed();
    std::chrono::nanoseconds roundTrip = elapsed;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
      if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPNS) continue;
      timespec received{};
      std::memcpy(&received, CMSG_DATA(c), sizeof received);
      // The wall clock may have jumped; trust the stamp only when it is plausible.
      const std::chrono::nanoseconds stamped = Difference(received, sentAtRealtime_);
      if (stamped.count() >= 0 && stamped <= elapsed) roundTrip = stamped;
    }
    Succeed(roundTrip);
    return;
  }
}

void Ping::PollTcp() {
  pollfd entry{socket_.get(), POLLOUT, 0};
  if (::poll(&entry, 1, 0) <= 0) return;
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(socket_.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  const std::chrono::nanoseconds elapsed = Elapsed();
  if (error == 0) {
    // The kernel's handshake round trip is finer than the frame at which we noticed.
    tcp_info info{};
    socklen_t infoSize = sizeof info;
    std::chrono::nanoseconds roundTrip = elapsed;
    if (getsockopt(socket_.get(), IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0 &&
        info.tcpi_rtt > 0 && std::chrono::microseconds(info.tcpi_rtt) <= elapsed) {
      roundTrip = std::chrono::microseconds(info.tcpi_rtt);
    }
    Succeed(roundTrip);
  } else if (error == ECONNREFUSED) {
    // A reset is an answer from the host: it is there, only the port is closed.
    Succeed(elapsed);
  } else if (error != EINPROGRESS && error != EALREADY) {
    Fail();
  }
}

void Ping::Succeed(std::chrono::nanoseconds roundTrip) {
  if (roundTrip > std::chrono::milliseconds(options_.timeoutMs)) {
    Fail();
    return;
  }
  time_ =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(roundTrip).count());
  done_ = true;
  socket_.reset();
}

void Ping::Fail() {
  time_ = -1;
  done_ = true;
  socket_.reset();
}

std::chrono::nanoseconds Ping::Elapsed() const {
  return std::chrono::steady_clock::now() - sentAt_;
}

}  // namespace engine
