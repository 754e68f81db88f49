// Per-frame costs of the network layer: what Poll() and isDone() take while transfers wait.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/Ping.h"
#include "engine/net/Reachability.h"
#include "engine/net/UniqueFd.h"
#include "engine/net/Url.h"

namespace {

// A loopback listener that never accepts: connections complete into its backlog and then wait.
class MuteListener {
 public:
  explicit MuteListener(int backlog) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The zeroed address leaves the port at 0, which asks the system for any free port, so runs
    // cannot collide on a fixed number.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(fd_.get(), backlog);
    // getsockname reads this as the buffer's capacity and overwrites it with the length used; the
    // call is how the chosen port becomes known.
    socklen_t size = sizeof address;
    getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  std::uint16_t port() const { return port_; }

 private:
  engine::UniqueFd fd_;
  std::uint16_t port_ = 0;
};

void BM_HttpPollIdle(benchmark::State& state) {
  engine::HttpClient client;
  for (auto _ : state) client.Poll();
}
BENCHMARK(BM_HttpPollIdle);

void BM_HttpPollInFlight(benchmark::State& state) {
  // A backlog of 128 leaves room for the largest case, 16 transfers, to connect although nothing
  // accepts them. The listener is declared before the client, so it outlives it.
  MuteListener listener(128);
  engine::HttpClient client;
  const std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/wait";
  for (int i = 0; i < state.range(0); ++i) {
    client.Get(url, engine::HttpKind::Bytes, [](engine::HttpResult) {});
  }
  for (int i = 0; i < 20; ++i) client.Poll();  // connected and request sent
  for (auto _ : state) client.Poll();
  // Shows whether the transfers were still waiting when timing ended; a count below the argument
  // means some finished early.
  state.counters["pending"] = static_cast<double>(client.PendingCount());
}
BENCHMARK(BM_HttpPollInFlight)->Arg(1)->Arg(4)->Arg(16);

void BM_PingPollPending(benchmark::State& state) {
  MuteListener listener(0);
  engine::PingOptions options;
  options.method = engine::PingMethod::Tcp;
  options.tcpPort = listener.port();
  // A minute keeps the ping from timing out while isDone() is being timed.
  options.timeoutMs = 60'000;
  // The first connection fills the backlog; the measured ping stays unanswered.
  engine::Ping filler("127.0.0.1", options);
  // Waits for the filler in 1 ms sleeps, about 100 ms at most, since poll without descriptors only
  // sleeps. Starting the second ping sooner would let the two race for the one free place in the
  // queue.
  for (int i = 0; i < 100 && !filler.isDone(); ++i) {
    ::poll(nullptr, 0, 1);
  }
  engine::Ping ping("127.0.0.1", options);
  for (auto _ : state) benchmark::DoNotOptimize(ping.isDone());
}
BENCHMARK(BM_PingPollPending);

void BM_ReachabilityCurrent(benchmark::State& state) {
  engine::Reachability::ClearOverride();
  for (auto _ : state) benchmark::DoNotOptimize(engine::Reachability::Current());
}
BENCHMARK(BM_ReachabilityCurrent);

void BM_UrlEncode(benchmark::State& state) {
  // Mixes letters that pass through unchanged with spaces, an ampersand and an equals sign that
  // need escaping.
  const std::string id = "com.example.some_game title/with spaces&symbols=1";
  for (auto _ : state) benchmark::DoNotOptimize(engine::UrlEncode(id));
}
BENCHMARK(BM_UrlEncode);

}  // namespace
