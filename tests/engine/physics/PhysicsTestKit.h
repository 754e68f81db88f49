#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

/// Records the physics messages its object receives, with the fixed step they came in.
class PhysicsRecorder : public Component {
 public:
  struct Entry {
    std::string what;   // "enter", "stay", "exit", "collision", "break"
    std::string other;  // the other collider's object, or the break force
    int step;
  };

  std::vector<Entry> entries;
  std::vector<Vector3> relativeVelocities;
  std::vector<Collision> collisions;  // pointers inside are valid only during the message
  std::function<void(PhysicsRecorder&, Collider&)> onEnter;
  std::function<void(PhysicsRecorder&, Collider&)> onStay;

  int Count(const std::string& what) const {
    int n = 0;
    for (const Entry& e : entries) n += e.what == what ? 1 : 0;
    return n;
  }
  std::vector<int> Steps(const std::string& what) const {
    std::vector<int> steps;
    for (const Entry& e : entries) {
      if (e.what == what) steps.push_back(e.step);
    }
    return steps;
  }

  void FixedUpdate() override { ++step_; }
  void OnTriggerEnter(Collider& other) override {
    entries.push_back({"enter", other.name(), step_});
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerStay(Collider& other) override {
    entries.push_back({"stay", other.name(), step_});
    if (onStay) onStay(*this, other);
  }
  void OnTriggerExit(Collider& other) override { entries.push_back({"exit", other.name(), step_}); }
  void OnCollisionEnter(const Collision& collision) override {
    entries.push_back({"collision", collision.gameObject->name(), step_});
    relativeVelocities.push_back(collision.relativeVelocity);
    collisions.push_back(collision);
  }
  void OnJointBreak(float force) override {
    entries.push_back({"break", std::to_string(force), step_});
  }

 private:
  int step_ = 0;
};

/// Runs whole fixed steps: one 0.02 s frame each.
inline void Steps(TestWorld& w, int count) {
  for (int i = 0; i < count; ++i) w.world().Step(0.02f);
}

inline GameObject& MakeBox(const std::string& name, const Vector3& position, const Vector3& size,
                           bool trigger = false) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetPosition(position);
  auto& box = object.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return object;
}

/// A ball with a rigid body, gravity off unless asked.
inline GameObject& MakeBall(const std::string& name, const Vector3& position, float radius = 0.5f,
                            bool gravity = false) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetPosition(position);
  object.AddComponent<SphereCollider>().SetRadius(radius);
  object.AddComponent<Rigidbody>().SetUseGravity(gravity);
  return object;
}

}  // namespace engine::test
