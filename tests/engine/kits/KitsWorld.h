#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

/// Static box of `size` whose top face is centred at `top`.
GameObject& MakeSlab(const std::string& name, const Vector3& top, const Vector3& size,
                     const Quaternion& rotation = Quaternion::identity());
/// A flat road with its surface at y = 0 from z = -50 to `length`, 60 m wide, laid in 100 m
/// slabs (Bullet's rays lose precision on very large boxes).
void MakeRoad(float length);

/// Degrees between the object's up and the world's.
float TiltDegrees(const GameObject& object);

}  // namespace engine::test
