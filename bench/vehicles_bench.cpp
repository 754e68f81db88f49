// Cost of the player's vehicle: building a prefab (the scene builds every garage vehicle of a
// level), and one frame of a vehicle driving with its effects and level-play components against
// the bare kit vehicle of the same tuning.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/PlayerPrefs.h"
#include "vehicles/VehiclePrefabs.h"

namespace {

using namespace engine;

struct VehicleWorld {
  VehicleWorld() {
    Debug::SetConsoleEnabled(false);
    PlayerPrefs::OpenInMemory();
    world = std::make_unique<World>();
    for (float z = -40.0f; z < 3000.0f; z += 100.0f) {
      GameObject& slab = GameObject::Create("Road");
      slab.transform().SetPosition({0, -0.5f, z + 50.0f});
      slab.AddComponent<BoxCollider>().SetSize({40, 1, 100});
    }
  }
  ~VehicleWorld() {
    world.reset();
    PlayerPrefs::Close();
  }
  std::unique_ptr<World> world;
};

void BM_BuildGarageVehicle(benchmark::State& state) {
  VehicleWorld w;
  const int index = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const game::PlayerVehicle v = game::BuildGarageVehicle(index);
    Object::Destroy(*v.root);
    w.world->Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_BuildGarageVehicle)->Arg(0)->Arg(4)->Arg(11);

/// Drives at full throttle; restarts at the road's start before it runs out.
void Drive(benchmark::State& state, VehicleWorld& w, WheeledVehicle& car) {
  w.world->RunFrames(30);
  car.throttleInput = 1.0f;
  int frames = 0;
  for (auto _ : state) {
    w.world->Step(1.0f / 60.0f);
    if (++frames % 1200 == 0) {
      state.PauseTiming();
      car.transform().SetPosition({0, 1.5f, 0});
      state.ResumeTiming();
    }
  }
}

void BM_VehiclePrefabDriveFrame(benchmark::State& state) {
  VehicleWorld w;
  const game::PlayerVehicle v = game::BuildGarageVehicle(0);
  v.root->transform().SetPosition({0, 1.5f, 0});
  Drive(state, w, *v.physics);
}
BENCHMARK(BM_VehiclePrefabDriveFrame);

void BM_BareKitVehicleDriveFrame(benchmark::State& state) {
  VehicleWorld w;
  WheeledVehicle& car = CreateWheeledVehicle("Car", game::GarageVehicleSpec(0).def, {0, 1.5f, 0});
  Drive(state, w, car);
}
BENCHMARK(BM_BareKitVehicleDriveFrame);

}  // namespace
