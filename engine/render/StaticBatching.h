#pragma once

namespace engine {

class GameObject;

/// Merges the static pieces under a root (track segments, rails, scenery) into a few meshes:
/// one per material and per square of `cellSize` metres, so far parts are still culled. The
/// merged meshes hang under the root (they move with it); the pieces' renderers are switched
/// off, their objects and colliders stay. Pieces moved afterwards are not followed.
struct StaticBatching {
  /// Returns how many merged renderers were made.
  static int Combine(GameObject& root, float cellSize = 100.0f);
};

}  // namespace engine
