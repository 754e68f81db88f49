// Cost of one physics step of a small race scene, through the engine's layer and by bare
// Bullet calls: 300 static track boxes, one wheeled vehicle, 10 dynamic boxes and 30 kinematic
// bodies moving every step. Both worlds do the same work every run: the crates rest far from the
// car's circle (a car that hit them would leave each world its own pile-up) and both run a fixed
// number of steps. The figure is the engine_over_bare counter, measured in one process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/kits/VehicleCore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kSubsteps = engine::PhysicsWorld::kDefaultSubsteps;
constexpr int kTrackColumns = 15;  // × 20 rows = 300 boxes of 20 m, 300 m × 400 m
constexpr int kTrackRows = 20;
constexpr int kDynamicBoxes = 10;
constexpr int kKinematicBodies = 30;
// The car circles on part lock at half throttle, so it never leaves the track.
constexpr float kSteer = 0.35f;
constexpr float kThrottle = 0.5f;
constexpr int kTimedSteps = 3000;

engine::Vector3 TrackCentre(int column, int row) {
  return {(column - kTrackColumns / 2) * 20.0f, -0.5f, (row - kTrackRows / 2) * 20.0f};
}
engine::Vector3 DynamicBoxPosition(int i) {
  return {-130.0f + i * 3.0f, 0.5f, 170.0f};  // a corner of the track, 200 m from the car
}
engine::Vector3 KinematicPosition(int i, float time) {
  return {-100.0f + (i % 10) * 20.0f + 5.0f * std::sin(time + i), 3.0f + (i / 10) * 3.0f, -100.0f};
}

// Engine world ------------------------------------------------------------------------------

/// Moves a kinematic body along its own sway each fixed step.
class Sway final : public engine::Component {
 public:
  int index = 0;
  void FixedUpdate() override {
    GetComponent<engine::Rigidbody>()->MovePosition(KinematicPosition(index, engine::Time::time()));
  }
};

/// Counts fixed steps, to report the cost per step exactly.
class StepCounter final : public engine::Component {
 public:
  long steps = 0;
  void FixedUpdate() override { ++steps; }
};

void BuildEngineScene() {
  for (int c = 0; c < kTrackColumns; ++c) {
    for (int r = 0; r < kTrackRows; ++r) {
      auto& box = engine::GameObject::Create("Track");
      box.transform().SetPosition(TrackCentre(c, r));
      box.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    }
  }
  auto& car = engine::CreateWheeledVehicle("Car", engine::WheeledVehicleDef{}, {0, 1, 0});
  car.steerInput = kSteer;
  car.throttleInput = kThrottle;
  for (int i = 0; i < kDynamicBoxes; ++i) {
    auto& box = engine::GameObject::Create("Crate");
    box.transform().SetPosition(DynamicBoxPosition(i));
    box.AddComponent<engine::Rigidbody>().SetMass(20.0f);
    box.AddComponent<engine::BoxCollider>();
  }
  for (int i = 0; i < kKinematicBodies; ++i) {
    auto& mover = engine::GameObject::Create("Mover");
    mover.transform().SetPosition(KinematicPosition(i, 0.0f));
    mover.AddComponent<engine::Rigidbody>().SetKinematic(true);
    mover.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    mover.AddComponent<Sway>().index = i;
  }
}

// Bare Bullet world ---------------------------------------------------------------------------

class BareScene {
 public:
  BareScene()
      : dispatcher_(&configuration_),
        world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity({0, -9.81f, 0});
    // As the engine configures its world: static boxes keep their bounds between steps. Without
    // this the bare world spends about a fifth more per step refreshing 300 static bounds.
    world_.setForceUpdateAllAabbs(false);
    for (int c = 0; c < kTrackColumns; ++c) {
      for (int r = 0; r < kTrackRows; ++r) {
        const engine::Vector3 p = TrackCentre(c, r);
        AddBody(0.0f, trackShape_, {p.x, p.y, p.z});
      }
    }
    for (int i = 0; i < kDynamicBoxes; ++i) {
      const engine::Vector3 p = DynamicBoxPosition(i);
      AddBody(20.0f, crateShape_, {p.x, p.y, p.z});
    }
    for (int i = 0; i < kKinematicBodies; ++i) {
      const engine::Vector3 p = KinematicPosition(i, 0.0f);
      movers_.push_back(AddBody(0.0f, moverShape_, {p.x, p.y, p.z}, true));
    }
    BuildCar();
  }

  void Step() {
    time_ += kStep;
    for (std::size_t i = 0; i < movers_.size(); ++i) {
      const engine::Vector3 p = KinematicPosition(static_cast<int>(i), time_);
      btTransform t;
      t.setIdentity();
      t.setOrigin({p.x, p.y, p.z});
      movers_[i]->getMotionState()->setWorldTransform(t);
    }
    world_.stepSimulation(kStep, kSubsteps, kStep / kSubsteps);
  }

 private:
  btRigidBody* AddBody(float mass, btCollisionShape& shape, const btVector3& at,
                       bool kinematic = false) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
    states_.push_back(
        std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
    auto body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, states_.back().get(), &shape, inertia));
    if (kinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body->setActivationState(DISABLE_DEACTIVATION);
    }
    world_.addRigidBody(body.get());  // plain: no static-static pairs
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
  }

  void BuildCar() {
    // The same driving model as the engine's vehicle: the comparison is about the layer.
    const engine::WheeledVehicleDef def;
    chassisShape_.addChildShape(
        btTransform(btQuaternion::getIdentity(), btVector3(0, -def.centerOfMass.y, 0)), &carBox_);
    btRigidBody* chassis = AddBody(def.mass, chassisShape_, {0, 1 + def.centerOfMass.y, 0});
    std::vector<engine::VehicleCore::WheelSetup> wheels;
    for (int i = 0; i < 4; ++i) {
      const bool front = i < 2;
      engine::VehicleCore::WheelSetup wheel;
      wheel.connection = {(i % 2 ? 0.5f : -0.5f) * def.track,
                          def.wheelMountHeight - def.centerOfMass.y,
                          (front ? 0.5f : -0.5f) * def.wheelbase};
      wheel.radius = def.wheelRadius;
      wheel.restLength = def.suspensionRestLength;
      wheel.steered = front;
      wheel.driven = !front;
      wheel.handbraked = !front;
      wheels.push_back(wheel);
    }
    vehicle_ = std::make_unique<engine::VehicleCore>(world_, *chassis, def, wheels);
    vehicle_->SetControls({kSteer, kThrottle, 0.0f, 0.0f});
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btBoxShape trackShape_{{10, 0.5f, 10}};
  btBoxShape crateShape_{{0.5f, 0.5f, 0.5f}};
  btBoxShape moverShape_{{1, 1, 1}};
  btBoxShape carBox_{{0.9f, 0.35f, 2.1f}};
  btCompoundShape chassisShape_;
  std::vector<std::unique_ptr<btDefaultMotionState>> states_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> movers_;
  std::unique_ptr<engine::VehicleCore> vehicle_;
  float time_ = 0.0f;

 public:
  ~BareScene() {
    vehicle_.reset();
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }
};

/// Average over the same stretch of simulated time as the engine's timed loop, for the ratio.
double BareMicrosPerStep(long steps) {
  BareScene scene;
  for (int i = 0; i < 100; ++i) scene.Step();
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < steps; ++i) scene.Step();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return steps > 0 ? spent.count() / static_cast<double>(steps) : 0.0;
}

void BM_PhysicsStep_Bare(benchmark::State& state) {
  BareScene scene;
  for (int i = 0; i < 100; ++i) scene.Step();  // settle
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_PhysicsStep_Bare)->Unit(benchmark::kMicrosecond)->Iterations(kTimedSteps);

// One fixed step (FixedUpdate hooks, pose sync, Bullet, write-back and messages) per frame.
void BM_PhysicsStep_Engine(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  double engineMicros = 0.0;
  long steps = 0;
  {
    engine::World world;
    BuildEngineScene();
    auto& counter = engine::GameObject::Create("Counter").AddComponent<StepCounter>();
    world.RunFrames(100, kStep);  // settle
    const long before = counter.steps;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) world.Step(kStep);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    steps = counter.steps - before;
    engineMicros = steps > 0 ? spent.count() / static_cast<double>(steps) : 0.0;
  }
  const double bareMicros = BareMicrosPerStep(steps);
  state.counters["us_per_step"] = engineMicros;
  state.counters["bare_us_per_step"] = bareMicros;
  state.counters["engine_over_bare"] = bareMicros > 0.0 ? engineMicros / bareMicros : 0.0;
  state.counters["steps_per_frame"] =
      static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep_Engine)->Unit(benchmark::kMicrosecond)->Iterations(kTimedSteps);

}  // namespace
