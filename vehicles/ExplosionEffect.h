#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// An inactive explosion under `parent`: a fireball, sparks and smoke, a blast sound and a push
/// of `push` m/s at its centre (nothing pushes with 0). It plays each time it is shown.
engine::GameObject& BuildExplosion(engine::Transform& parent, float push);

}  // namespace game
