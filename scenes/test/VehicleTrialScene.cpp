/*
 * Builds a scene that measures the vehicles against each other and prints the result as a log
 * table. BuildTrial lays the ground, then gives each vehicle its own lane, a VehicleTrial
 * component and an entry in the TrialReport. The report polls those trials every frame; once the
 * last one is done it writes the rows in build order and quits the application. The entries point
 * at components on the vehicles, so the vehicles must still exist when the table is written.
 */
#include "scenes/test/VehicleTrialScene.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ConstructionScope.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "garage/GarageData.h"
#include "levelplay/LevelVehicle.h"
#include "vehicles/VehicleRatings.h"
#include "vehicles/VehicleTrial.h"

namespace game {

namespace {

using engine::GameObject;

constexpr float kLaneWidth = 8.0f;
constexpr float kRunLength = 4000.0f;
// The kids' cars cannot reach 100 km/h, so theirs are timed to 60.
constexpr float kKidsMark = 60.0f;

struct Entry {
  std::string label;
  int price = 0;
  // Not owned: the trial belongs to the vehicle's root object.
  VehicleTrial* trial = nullptr;
  VehicleRatings bars;
};

/// Waits for every trial and logs the table once.
class TrialReport final : public engine::Component {
 public:
  std::vector<Entry> entries;

  void Update() override {
    for (const Entry& e : entries) {
      // One unfinished trial holds back the whole table, so a trial that never ends also keeps the
      // application running.
      if (!e.trial->done()) return;
    }
    engine::Debug::Log(fmt::format("Vehicle trial: {:<34} {:>6}  {:>9}  {:>7}  {:>9}  {}",
                                   "vehicle", "price", "launch s", "top", "brake m/s",
                                   "bars speed/brake/handling %"));
    for (const Entry& e : entries) {
      const TrialResult& r = e.trial->result();
      // The mark speed is printed with its time because it differs between rows: a mark of 60
      // reached in 7.2 s gives " 60:  7.2", nine characters wide like its heading.
      engine::Debug::Log(fmt::format(
          "Vehicle trial: {:<34} {:>6}  {:>3.0f}: {:>4.1f}  {:>7.1f}  {:>5.1f}/{:.1f}  "
          "{:.0f}/{:.0f}/{:.0f}",
          e.label, e.price, r.markSpeed, r.launchTime, r.topSpeed, r.brakingDistance, r.brakingTime,
          RatingPercent(e.bars.race), RatingPercent(e.bars.brake), RatingPercent(e.bars.handling)));
    }
    engine::Debug::Log("Vehicle trial done");
    entries.clear();
    engine::Application::Quit();
  }
};

// Lays 100 x 100 tiles with their tops at y = 0. The width is rounded up to whole tiles, and the
// last row starts at z = 4950 and ends at 5050, so the ground goes on for 1050 beyond the run
// length.
void Ground(float width) {
  for (float z = -50.0f; z < kRunLength + 1000.0f; z += 100.0f) {
    for (float x = -width * 0.5f; x < width * 0.5f; x += 100.0f) {
      GameObject& tile = GameObject::Create("Ground");
      tile.transform().SetPosition({x + 50.0f, -0.5f, z + 50.0f});
      tile.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    }
  }
}

void BuildTrial() {
  const int count = kGarageVehicleCount + kKidsVehicleCount;
  Ground(static_cast<float>(count) * kLaneWidth + 20.0f);
  engine::ConstructionScope scope;
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  auto& report = GameObject::Create("TrialReport").AddComponent<TrialReport>();
  for (int i = 0; i < count; ++i) {
    // Garage vehicles come first, then the kids' ones with their index counted from 0 again: with
    // 10 garage vehicles, i = 12 is kids index 2, labelled "kids #3".
    const bool kids = i >= kGarageVehicleCount;
    const int index = kids ? i - kGarageVehicleCount : i;
    const LevelVehicle vehicle = BuildLevelVehicle(kids, index);
    // Lanes are spread around x = 0: 10 vehicles stand from -40 to 32. The 20 extra units of
    // ground width keep the outer lanes away from the edge.
    const float x = (static_cast<float>(i) - static_cast<float>(count) * 0.5f) * kLaneWidth;
    vehicle.root->transform().SetPosition({x, 1.5f, 0});
    auto& trial = vehicle.root->AddComponent<VehicleTrial>();
    trial.vehicle = vehicle.physics;
    trial.runLength = kRunLength;
    if (kids) trial.markSpeed = kKidsMark;
    const VehicleSpec& spec = kids ? KidsVehicleSpec(index) : GarageVehicleSpec(index);
    // Kids' vehicles have no price looked up and show 0 in the table.
    const int price = kids ? 0 : GarageData::Get().Vehicle(index).price;
    report.entries.push_back({fmt::format("{} #{} {} ({})", kids ? "kids" : "garage", index + 1,
                                          spec.displayName, VehicleClassKey(spec.vehicleClass)),
                              price, &trial, RateVehicle(spec.def)});
  }
}

}  // namespace

void RegisterVehicleTrialScene() {
  engine::SceneManager::Register({-1, {"vehicles-trial"}, BuildTrial});
}

}  // namespace game
