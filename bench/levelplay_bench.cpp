// Track items: building a level's worth of them, and a physics frame with a hundred ring
// volumes and the player's box driving through them (the trigger bookkeeping the rings cost).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/TrackItemPrefabs.h"
#include "levelplay/moneyadd.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

/// A hundred rings, ten gates, ten hurdles and ten zones along a straight 1.4 km track.
void BuildItems(engine::Transform& parent) {
  const char* tags[] = {"Ring", "Ring", "Ring", "Ring",       "Ring",   "Ring", "Ring",
                        "Ring", "Ring", "Ring", "checkpoint", "Hardle", "Move"};
  for (int i = 0; i < 130; ++i) {
    const std::string tag = tags[i % 13];
    game::TrackItemSpec spec{
        tag, {0, 0, 10.0f * static_cast<float>(i)}, engine::Quaternion::identity(), 12.0f, nullptr,
        ""};
    game::BuildTrackItem(spec, parent);
  }
}

void BM_BuildTrackItems(benchmark::State& state) {
  engine::test::TestWorld w;
  for (auto _ : state) {
    GameObject& root = GameObject::Create("Items");
    BuildItems(root.transform());
    state.PauseTiming();
    engine::Object::Destroy(root);
    w.Frames(1);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 130);
}
BENCHMARK(BM_BuildTrackItems)->Unit(benchmark::kMillisecond);

void BM_RingTriggersFrame(benchmark::State& state) {
  engine::test::TestWorld w;
  GameObject& root = GameObject::Create("Items");
  BuildItems(root.transform());
  GameObject& car = GameObject::Create("Car");
  car.SetTag("Player");
  car.AddComponent<engine::BoxCollider>().SetSize({2, 1, 4});
  car.AddComponent<engine::Rigidbody>().SetUseGravity(false);
  car.AddComponent<game::moneyadd>();
  w.Frames(2);
  float z = 0.0f;
  for (auto _ : state) {
    // Far from every hurdle so the run is not ended; rings are collected as it goes.
    z = z > 1290.0f ? 0.0f : z + 1.0f;
    car.transform().SetPosition({0, 8.0f, z});
    w.Frames(1);
  }
}
BENCHMARK(BM_RingTriggersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
