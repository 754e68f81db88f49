#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The shared materials of the track items, made once: identical items share one material so
/// the renderer can batch them, and editing one recolours them all.
struct TrackItemLooks {
  std::shared_ptr<engine::Material> gold, goldGlow, coinStack;
  std::shared_ptr<engine::Material> gate, gateGlow, savePoint, savePointGlow;
  std::shared_ptr<engine::Material> stuntZone, slowZone, nitro, nitroGlow, nosPad;
  std::shared_ptr<engine::Material> hurdle, post, finishBanner, endPoint, endPointGlow;
  std::shared_ptr<engine::Material> ball, helicopter, rotor, dancer, skin;
  std::shared_ptr<engine::Mesh> ring, bigRing, ringGlow, bigRingGlow;

  static const TrackItemLooks& Get();
};

/// A child of `parent` drawing `mesh` with `material`, placed in the parent's frame; pieces in
/// the ring, gate, save point, end point and nitro materials carry a glow.
engine::GameObject& AddItemPiece(engine::GameObject& parent, const char* name,
                                 std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material,
                                 const engine::Vector3& localPosition,
                                 const engine::Vector3& localEuler = engine::Vector3::zero());
/// An inactive celebration under `parent`: confetti in three colours and a bright burst, each
/// playing once when the object is shown.
engine::GameObject& AddCelebration(engine::GameObject& parent,
                                   const engine::Vector3& localPosition);

}  // namespace game
