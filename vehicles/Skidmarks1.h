#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace game {

/// One section of a tyre mark: a short crossbar on the ground that chains to the one before.
struct markSection {
  engine::Vector3 pos;
  engine::Vector3 normal;
  engine::Vector4 tangent;
  engine::Vector3 posl;
  engine::Vector3 posr;
  float intensity = 0.0f;
  /// Sequence number of the previous section of the chain, −1 for a chain start.
  int lastIndex = -1;
  /// False for a section at the same point as its predecessor (a wheel spinning in place): it
  /// has no sideways direction, so it keeps no width and draws no quad.
  bool hasWidth = false;
};

/// The scene's tyre marks: the latest `maxMarks` sections in a ring buffer, drawn as one
/// world-space mesh that is rebuilt only in frames that added a section.
class Skidmarks1 : public engine::Component {
 public:
  int maxMarks = 1024;
  float markWidth = 0.275f;
  /// Lift above the ground along its normal, so marks never fight with the road.
  float groundOffset = 0.02f;
  /// The per-wheel emitters have been attached.
  bool skidmake = false;

  /// Adds a section and returns its sequence number, or −1 when nothing was added (negative or
  /// non-finite intensity, a non-finite point or normal).
  int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity,
                  int lastIndex);
  /// Gives every wheel collider in the scene that has no emitter one (inactive vehicles too, so
  /// a vehicle the level switches on later leaves marks). Runs by itself on the first late
  /// update; a scene that builds vehicles later calls it again.
  void AttachEmitters();

  /// Count of sections ever added.
  int numMarks() const { return numMarks_; }
  const markSection& Section(int sequence) const;
  /// The mesh the renderer shows (vertex positions are world positions).
  const engine::Mesh* mesh() const;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  markSection& Slot(int sequence);
  /// The section at `sequence` forms a quad with its predecessor.
  bool FormsSegment(const markSection& section) const;
  void RebuildMesh();

  /// The arrays of the last rebuild, kept for their memory.
  struct MeshArrays {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uvs;
    std::vector<int> triangles;
  };

  int numMarks_ = 0;
  std::vector<markSection> skidmarks_;
  bool updated_ = false;
  MeshArrays arrays_;
  engine::Mesh* mesh_ = nullptr;
};

/// A scene's skid-mark manager at the origin with its mesh and its vertex-colour material.
Skidmarks1& CreateSkidmarks();

}  // namespace game
