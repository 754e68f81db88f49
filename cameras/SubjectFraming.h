#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// World box around what a camera shows of `subject`: its solid colliders that have a size, else
/// a 2.5 m cube about its position (an object without colliders still gets a sensible frame).
engine::Bounds SubjectBounds(const engine::GameObject& subject);

/// How far from a subject of `radius` a camera with vertical field of view `fieldOfView`
/// stands so that the subject fills about a third of the picture's height.
float FramingDistance(float radius, float fieldOfView);

/// `wanted` pulled in towards `from` so that the camera stays clear of solid geometry between
/// them (colliders of `subject` itself do not count); never nearer than `nearest`.
engine::Vector3 ClearOfGeometry(const engine::Vector3& from, const engine::Vector3& wanted,
                                const engine::GameObject& subject, float nearest);

}  // namespace game
