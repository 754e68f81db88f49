/*
 * Tests Ping on loopback addresses, together with the hosts file lookup and host name rules it
 * depends on. A ping starts in its constructor; PollUntilDone then calls isDone() about once a
 * millisecond, after which time(), ip() and method() are read. Names resolve through a hosts file
 * the fixture writes, so results don't depend on the machine's own. TCP pings meet an accepting
 * server, a closed port and a listener that never answers.
 */
#include "engine/net/Ping.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/net/HostsFile.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// At 1 ms or more each, the frames outlast the fixture's 1000 ms ping timeout, so a ping without
// an answer ends by itself first.
constexpr int kMaxFrames = 3000;

// Polls once per 1 ms "frame" until done; returns the number of polls used.
int PollUntilDone(Ping& ping) {
  // Stays 0 if the ping is done at once and reaches kMaxFrames if it never finishes, so callers
  // can tell a timeout of the ping from one of this loop.
  int frame = 0;
  while (!ping.isDone() && frame < kMaxFrames) {
    ++frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return frame;
}

// A listener whose accept queue is full and never drained: further SYNs are dropped, so a
// connect to it stays unanswered, like a host that does not reply.
class SilentListener {
 public:
  SilentListener() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address = test::Loopback(0);
    ::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(listener_.get(), 0);
    // Binding to port 0 let the kernel choose, so the real port has to be read back before
    // anything can connect.
    port_ = test::BoundPort(listener_.get());
    const sockaddr_in target = test::Loopback(port_);
    // Fill the queue until a connect no longer completes.
    for (int i = 0; i < 16; ++i) {
      // The reference is used only within this pass; the next emplace_back may move the elements.
      UniqueFd& client =
          fillers_.emplace_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
      ::connect(client.get(), reinterpret_cast<const sockaddr*>(&target), sizeof target);
      // A non-blocking connect returns at once, and the socket becomes writable when the attempt
      // completes or fails. No event within 100 ms means the SYN went unanswered: the queue is
      // full.
      pollfd entry{client.get(), POLLOUT, 0};
      if (::poll(&entry, 1, 100) == 0) break;
    }
  }
  std::uint16_t port() const { return port_; }

 private:
  UniqueFd listener_;
  // Kept open as long as the listener, so that their connections go on occupying the queue.
  std::vector<UniqueFd> fillers_;
  std::uint16_t port_ = 0;
};

class PingTest : public ::testing::Test {
 protected:
  PingTest() {
    // The process id keeps test processes running side by side from sharing a file.
    hostsPath_ = ::testing::TempDir() + "skyramp_ping_hosts_" + std::to_string(::getpid());
    // The stream closes at the end of the constructor, so the content is on file before a test
    // reads it. skyramp-alias appears twice on purpose, to test which entry wins.
    std::ofstream hosts(hostsPath_);
    hosts << "# test hosts\n"
             "::1          skyramp-v6only\n"
             "127.0.0.1    localhost skyramp-alias   # trailing comment\n"
             "\n"
             "   10.0.0.1  Other-Host\n"
             "127.0.0.2    skyramp-alias\n";
  }
  ~PingTest() override { std::remove(hostsPath_.c_str()); }

  PingOptions Options(PingMethod method = PingMethod::Auto) const {
    PingOptions options;
    options.method = method;
    options.timeoutMs = 1000;
    options.hostsFile = hostsPath_;
    return options;
  }

  test::LogCapture log_;
  std::string hostsPath_;
};

TEST_F(PingTest, LoopbackAnswers) {
  // The last form shows that names match regardless of case and that a trailing dot is ignored.
  for (const char* address : {"127.0.0.1", "skyramp-alias", "SKYRAMP-ALIAS."}) {
    SCOPED_TRACE(address);
    Ping ping(address, Options());
    EXPECT_EQ(ping.time(), -1) << "no time before the answer";
    PollUntilDone(ping);
    ASSERT_TRUE(ping.isDone());
    // 0 is a valid time; only -1 stands for no answer.
    EXPECT_GE(ping.time(), 0);
    EXPECT_EQ(ping.ip(), "127.0.0.1");
    // Auto prefers ICMP and otherwise uses TCP, so the expected method depends on what this
    // machine permits.
    EXPECT_EQ(ping.method(), Ping::IcmpAvailable() ? PingMethod::Icmp : PingMethod::Tcp);
  }
}

TEST_F(PingTest, TcpCountsAcceptedAndRefusedAsAnswers) {
  test::TestHttpServer server;
  // The second port has no listener. Its refusal still comes from the host, so it proves the host
  // is there just as an accepted connection does.
  const std::uint16_t ports[] = {server.port(), test::UnusedLoopbackPort()};
  for (const std::uint16_t port : ports) {
    SCOPED_TRACE(port);
    PingOptions options = Options(PingMethod::Tcp);
    options.tcpPort = port;
    Ping ping("127.0.0.1", options);
    PollUntilDone(ping);
    ASSERT_TRUE(ping.isDone());
    EXPECT_GE(ping.time(), 0);
    EXPECT_EQ(ping.method(), PingMethod::Tcp);
  }
}

TEST_F(PingTest, SilentHostTimesOut) {
  SilentListener silent;
  PingOptions options = Options(PingMethod::Tcp);
  options.tcpPort = silent.port();
  options.timeoutMs = 150;
  Ping ping("127.0.0.1", options);
  EXPECT_FALSE(ping.isDone());
  const int frames = PollUntilDone(ping);
  // Fewer frames than the limit shows the ping's own 150 ms timeout ended it, not the loop.
  EXPECT_LT(frames, kMaxFrames);
  EXPECT_TRUE(ping.isDone());
  EXPECT_EQ(ping.time(), -1);
  EXPECT_TRUE(ping.isDone()) << "stays done";
}

TEST_F(PingTest, UnusableAddressesFailAtOnce) {
  // Covers bad syntax, a number above 255, an unknown name and one that has only an IPv6 entry.
  // Even a trailing space is refused, not trimmed.
  const char* const addresses[] = {"",           "bad host!",      "name.not.in.hosts",
                                   "300.1.1.1",  "skyramp-v6only", "-leading-hyphen",
                                   "127.0.0.1 ", "a..b",           "ctl\x01"};
  for (const char* address : addresses) {
    SCOPED_TRACE(address);
    log_.Clear();
    Ping ping(address, Options());
    // Checked without polling: the constructor itself must settle the failure and log exactly one
    // message.
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.time(), -1);
    EXPECT_TRUE(ping.ip().empty());
    EXPECT_EQ(log_.CountContaining("Ping: "), 1);
  }
}

TEST_F(PingTest, ForcedIcmpNeverFallsBack) {
  Ping ping("127.0.0.1", Options(PingMethod::Icmp));
  PollUntilDone(ping);
  ASSERT_TRUE(ping.isDone());
  if (Ping::IcmpAvailable()) {
    EXPECT_EQ(ping.method(), PingMethod::Icmp);
    EXPECT_GE(ping.time(), 0);
  } else {
    // Without ICMP the ping has to fail and say so in the log, even though TCP could have reached
    // the same address.
    EXPECT_NE(ping.method(), PingMethod::Tcp);
    EXPECT_EQ(ping.time(), -1);
    EXPECT_EQ(log_.CountContaining("ICMP"), 1);
  }
}

TEST_F(PingTest, MovedPingKeepsPolling) {
  Ping first("127.0.0.1", Options());
  // The running ping must continue in its new object; first is not read again.
  Ping moved = std::move(first);
  PollUntilDone(moved);
  EXPECT_GE(moved.time(), 0);
}

TEST_F(PingTest, HostsFileLookup) {
  struct Case {
    const char* name;
    std::optional<std::string> ip;
  };
  const Case cases[] = {
      {"skyramp-alias", "127.0.0.1"},  // first match wins
      {"localhost", "127.0.0.1"},       {"other-host", "10.0.0.1"}, {"Other-Host.", "10.0.0.1"},
      {"skyramp-v6only", std::nullopt},  // IPv6 entries are not used
      {"test", std::nullopt},            // words of comments are not names
      {"missing", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LookupHostsFile(c.name, hostsPath_), c.ip);
  }
  // An absent file gives the same answer as an unknown name, not an error.
  EXPECT_EQ(LookupHostsFile("localhost", hostsPath_ + ".absent"), std::nullopt);
}

TEST(HostName, Validity) {
  struct Case {
    std::string name;
    bool valid;
  };
  // Labels hold ASCII letters, digits and inner hyphens, up to 63 characters. One dot may end the
  // name, but an empty label, as in "a..b" or ".", is invalid. A dotted number passes, as this
  // checks syntax only.
  const Case cases[] = {
      {"localhost", true},
      {"dns.example", true},
      {"a-b.c1.", true},
      {"1.2.3.4", true},
      {"", false},
      {".", false},
      {"a..b", false},
      {"-a.b", false},
      {"a-.b", false},
      {"a_b", false},
      {"a b", false},
      {std::string(63, 'a'), true},
      {std::string(64, 'a'), false},
      {"\xc3\xa9t\xc3\xa9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidHostName(c.name), c.valid);
  }
}

}  // namespace
}  // namespace engine
