/*
 * Builds the static ground that the vehicle tests drive on and measures how far an object leans.
 */
#include "tests/engine/kits/KitsWorld.h"

#include "engine/physics/BoxCollider.h"

namespace engine::test {

GameObject& MakeSlab(const std::string& name, const Vector3& top, const Vector3& size,
                     const Quaternion& rotation) {
  GameObject& slab = GameObject::Create(name);
  // Goes down half the thickness along the slab's own up, so a tilted slab still has its top face
  // centred on `top`.
  slab.transform().SetPositionAndRotation(top - rotation * Vector3{0, size.y * 0.5f, 0}, rotation);
  slab.AddComponent<BoxCollider>().SetSize(size);
  return slab;
}

void MakeRoad(float length) {
  // Lays whole slabs only, so the road may run past `length`: 200 gives three slabs, ending at z =
  // 250.
  for (float z = -50.0f; z < length; z += 100.0f) {
    MakeSlab("Road", {0, 0, z + 50.0f}, {60, 1, 100});
  }
}

float TiltDegrees(const GameObject& object) {
  return Vector3::Angle(object.transform().up(), Vector3::up());
}

}  // namespace engine::test
