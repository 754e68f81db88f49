// Costs of the game services on the main thread: the reward dispatch with many screens
// registered, a connectivity check's per-frame poll, and parsing a promotion descriptor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/GlobalConstant.h"
#include "crosspromo/CrossPromoDescriptor.h"
#include "engine/core/GameObject.h"
#include "services/CheckInternetPing_Korvel.h"
#include "services/Data_Korvel.h"
#include "tests/support/TestWorld.h"

namespace {

class Screen : public engine::Component {};

// Times a single dispatch while the number of registered rewards grows. Arguments of 12, 120 and
// 1200 put 1, 10 and 100 registrations on each code.
void BM_RewardDispatch(benchmark::State& state) {
  engine::test::TestWorld w;
  game::Data_Korvel::ResetForTests();
  int grants = 0;
  // Registrations spread over every code; the last code's owner is the last one registered.
  for (int i = 0; i < state.range(0); ++i) {
    auto& owner = engine::GameObject::Create("screen").AddComponent<Screen>();
    // The code runs 1 to 12 and wraps, so i = 11 gives 12 and i = 12 gives 1 again. The callback
    // holds a reference to the local counter, so it must not be dispatched once this function has
    // returned.
    game::Data_Korvel::RegisterReward(1 + i % 12, owner, [&grants] { ++grants; });
  }
  for (auto _ : state) {
    // Set again on every pass, so each dispatch starts from code 12 whatever the previous one left
    // in this process-wide value.
    game::GlobalConstant::watchvideo = 12;
    game::Data_Korvel::RewardedAdWatched();
  }
  benchmark::DoNotOptimize(grants);
  game::Data_Korvel::ResetForTests();
}
BENCHMARK(BM_RewardDispatch)->Arg(12)->Arg(120)->Arg(1200);

// A probe that stays unfinished, so the check never gets an answer and its waiting path is what
// gets timed.
class NeverAnswers final : public game::PingProbe {
 public:
  bool isDone() override { return false; }
  int time() const override { return -1; }
  std::string ip() const override { return {}; }
};

void BM_ConnectivityCheckFrame(benchmark::State& state) {
  engine::test::TestWorld w;
  game::CheckInternetPing_Korvel::SetPingFactory(
      [](std::string_view) { return std::make_unique<NeverAnswers>(); });
  auto& check = engine::GameObject::Create("Ping").AddComponent<game::CheckInternetPing_Korvel>();
  // A time-out this large keeps the check waiting for the whole run instead of giving up partway.
  check.timeOut = 1e9f;
  check.CheckInternetConnection([](bool, const game::PingProbe&) {});
  for (auto _ : state) w.Frames(1);
  // The factory and the instance pointer are static and would outlive this world, so both are put
  // back for whatever runs next in the process.
  game::CheckInternetPing_Korvel::SetPingFactory({});
  game::CheckInternetPing_Korvel::_instance = nullptr;
}
BENCHMARK(BM_ConnectivityCheckFrame);

void BM_ParseCrossPromoDescriptor(benchmark::State& state) {
  std::string apps;
  for (int i = 0; i < state.range(0); ++i) {
    // The comma goes before every entry but the first, which keeps the list valid JSON. The
    // std::string in the middle is needed because two character literals cannot be joined with +.
    apps += (i ? "," : "") + std::string("{\"AppTitle\":\"Game ") + std::to_string(i) +
            "\",\"IconUrl\":\"https://promo.example/icons/" + std::to_string(i) +
            ".png\",\"Id\":\"com.example.game" + std::to_string(i) + "\"}";
  }
  const std::string text = "{\"Version\":7,\"AppsList-Android\":[" + apps + "]}";
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(game::ParseCrossPromoDescriptor(text, error));
  }
  // Passes times text length lets the library report bytes per second, which makes the 5-app and
  // 50-app runs comparable.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseCrossPromoDescriptor)->Arg(5)->Arg(50);

}  // namespace
