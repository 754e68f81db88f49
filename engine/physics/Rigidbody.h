#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

class btCompoundShape;
class btEmptyShape;
class btRigidBody;
struct btDefaultMotionState;

namespace engine {

class Collider;
class PhysicsWorld;

/// A Bullet rigid body that moves its object. The solid colliders on the object and its
/// children (down to the next rigid body) form its compound shape. The body exists while the
/// component is enabled on an active object; code that moves the transform moves the body.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  /// Clamped to at least 1e-7 kg.
  void SetMass(float mass);
  /// Linear drag: each step the velocity is multiplied by 1 − drag × dt (never below 0).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  /// Angular speed limit in rad/s (7 by default).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);

  /// A kinematic body follows its transform (or MovePosition) and pushes dynamic ones; making
  /// a body kinematic zeroes its velocities.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  RigidbodyConstraints constraints() const { return constraints_; }
  /// Frozen axes stop at once: their share of the current velocity is removed.
  void SetConstraints(RigidbodyConstraints constraints);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& radiansPerSecond);
  /// Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  /// The force in the body's own frame.
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  /// A push away from centre (moved down by upwardsModifier, which lifts the push), falling
  /// off linearly to nothing at radius (radius 0: no fall-off), applied at the centre of mass.
  void AddExplosionForce(float power, const Vector3& centre, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  /// World pose of the body: as last simulated, or as code has since set the transform.
  Vector3 position() const;
  Quaternion rotation() const;
  /// Moves the body to the pose during the next step: a kinematic body sweeps there (and
  /// pushes what is in the way), a dynamic one is placed there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  /// Centre of mass in the object's local frame (the object's origin by default).
  Vector3 centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const Vector3& local);
  Vector3 worldCenterOfMass() const;

  void WakeUp();
  void Sleep();
  bool IsSleeping() const;

  /// The Bullet body (always present; in the Bullet world only while enabled and active).
  btRigidBody* body() const { return body_.get(); }
  /// Whether the body takes part in the simulation now.
  bool isSimulated() const { return world_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  /// The shape of a body without colliders.
  static btEmptyShape& EmptyShape();
  /// Mass, inertia (from the current shape), kinematic flags and gravity onto the body.
  void ApplyMassProperties();
  /// Linear and angular factors from the constraints.
  void ApplyFactors();
  bool Dynamic() const { return world_ && !kinematic_; }
  /// Code moved the transform since the body last matched it.
  bool TransformIsNewer() const;

  PhysicsWorld* world_ = nullptr;  // set while registered
  std::unique_ptr<btDefaultMotionState> motion_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> colliders_;  // solid colliders in the compound, in child order

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 centerOfMass_;

  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
  std::uint64_t stamp_ = 0;  // PoseStamp of the transform when the body last matched it
  int layer_ = -1;           // layer the Bullet object was filtered with
  int id_ = 0;               // tells a body's triggers from everyone else's in the pair filter
  bool inWorld_ = false;
  bool awake_ = false;       // active after the last step: its pose still needs writing back
  bool writeBack_ = false;   // MovePosition/MoveRotation moved it: the transform follows
  bool dirty_ = true;        // shape or mass properties need a rebuild
  Vector3 preStepVelocity_;  // linear velocity before the current internal step
};

}  // namespace engine
