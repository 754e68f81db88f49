#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "vehicles/VehicleLayout.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace game {

using MaterialPtr = std::shared_ptr<engine::Material>;
using MeshPtr = std::shared_ptr<engine::Mesh>;

/// Materials shared by every vehicle; only the paint is a vehicle's own.
struct Trim {
  MaterialPtr glass, dark, chrome, white, wood, tyre, rim, head, tail, amber, flame, burner;
};
const Trim& TheTrim();

/// What a class's body builder needs of the layout, in the chassis frame.
struct BodyFrame {
  engine::Vector3 chassis;
  float wheelY = 0.0f;  ///< height of the wheel centres
  float wheelRadius = 0.36f;
  float wheelX = 0.8f;  ///< the wheels' centre planes, either side
  float wheelWidth = 0.26f;
  std::vector<float> axles;  ///< z of each axle, front first
};
BodyFrame FrameOf(const VehicleLayout& layout);

/// A mesh piece named `name` under `parent`.
engine::GameObject& Piece(engine::Transform& parent, const std::string& name, MeshPtr mesh,
                          MaterialPtr material, const engine::Vector3& position,
                          const engine::Quaternion& rotation = engine::Quaternion::identity(),
                          const engine::Vector3& scale = engine::Vector3::one());

/// A pair of pieces mirrored across the body (x and −x of `position`).
void Pair(engine::Transform& parent, const std::string& name, const MeshPtr& mesh,
          const MaterialPtr& material, const engine::Vector3& position,
          const engine::Quaternion& rotation = engine::Quaternion::identity());

/// Head lamps at the nose (z = `nose`) and tail lamps at the tail, `halfWidth` out, `y` high.
void Lamps(engine::Transform& body, float halfWidth, float y, float nose, float tail,
           const engine::Vector3& size);

/// A flare over every wheel (or the front ones), in `material`, reaching `flare` past the tyre.
void WheelArches(engine::Transform& body, const BodyFrame& f, const MaterialPtr& material,
                 float flare, bool frontOnly = false);

/// Bevelled bumpers across the nose and the tail.
void Bumpers(engine::Transform& body, float width, float y, float nose, float tail,
             const MaterialPtr& material);

/// The flat top of a glass cabin, from `front` to `back` (z) at height `y`.
struct RoofLine {
  float front, back, y, halfWidth;
};

/// A glass cabin ("Cabin") from its outline under a painted roof cap.
void Glasshouse(engine::Transform& b, const MaterialPtr& paint, MeshPtr glass, const RoofLine& r);

/// Painted pillars between the side windows, `height` tall around `y`, `x` out.
void Pillars(engine::Transform& b, const MaterialPtr& paint, std::initializer_list<float> zs,
             float y, float height, float x);

/// The class bodies, each under "Body" (`b`): a "Shell" in the paint plus glass, trim and lamps.
void CarBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant);
void MuscleBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant);
void OffRoadBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant);
void TruckBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant);
void MonsterBody(engine::Transform& b, const MaterialPtr& paint, const BodyFrame& f, int variant);

}  // namespace game
