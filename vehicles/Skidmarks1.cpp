/*
 * Stores skid marks in a ring of maxMarks sections and draws them as one mesh of quads.
 * AddSkidMark returns a sequence number that the caller passes back as lastIndex to continue the
 * chain; -1 begins a new one. LateUpdate attaches a WheelSkidmarks1 to the wheels until skidmake
 * is set, and rebuilds the mesh only if a section was added. Awake must run first, since it sizes
 * the ring and finds or creates the mesh.
 */
#include "vehicles/Skidmarks1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/kits/WheelCollider.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/WheelSkidmarks1.h"

namespace game {

using engine::Vector3;

namespace {

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Skidmarks1::Awake() {
  if (maxMarks < 1) {
    engine::Debug::LogWarning("Skidmarks1: maxMarks " + std::to_string(maxMarks) +
                              " is not positive; using 1024");
    maxMarks = 1024;
  }
  // The ring is sized once here, while Slot and Section take the remainder by maxMarks. Raising
  // maxMarks later would index past the end.
  skidmarks_.assign(static_cast<std::size_t>(maxMarks), markSection{});
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = &gameObject().AddComponent<engine::MeshFilter>();
  if (!filter->sharedMesh()) filter->SetSharedMesh(engine::Mesh::Create("Skidmarks"));
  // A plain pointer into the filter's shared mesh, so the filter has to keep that mesh for as long
  // as this component draws.
  mesh_ = filter->sharedMesh().get();
  mesh_->MarkDynamic();
}

void Skidmarks1::Start() {
  // The mesh holds world positions.
  if (transform().position() != Vector3::zero()) transform().SetPosition(Vector3::zero());
}

// Sequence numbers keep growing while the storage is reused: with 1024 slots, mark 1030 lands in
// slot 6 and replaces mark 6.
markSection& Skidmarks1::Slot(int sequence) {
  return skidmarks_[static_cast<std::size_t>(sequence % maxMarks)];
}

const markSection& Skidmarks1::Section(int sequence) const {
  return skidmarks_[static_cast<std::size_t>(sequence % maxMarks)];
}

const engine::Mesh* Skidmarks1::mesh() const {
  return mesh_;
}

int Skidmarks1::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                            int lastIndex) {
  intensity = std::min(intensity, 1.0f);
  // Written as a negation so that a NaN intensity fails too, as it does not compare as >= 0.
  // Rejected input returns -1, which the caller can pass on as the start of a new chain.
  if (!(intensity >= 0.0f) || !Finite(pos) || !Finite(normal)) return -1;
  // A chain link whose predecessor is unknown or already overwritten starts a new chain.
  if (lastIndex >= numMarks_ || lastIndex < numMarks_ - maxMarks) lastIndex = -1;

  markSection& cur = Slot(numMarks_);
  // Lifted along the surface normal by groundOffset, so the mark does not lie in the same plane as
  // the ground.
  cur.pos = pos + normal * groundOffset;
  cur.normal = normal;
  cur.intensity = intensity;
  cur.lastIndex = lastIndex;
  // Until a direction is known, both edges coincide with the centre. A later section linked to
  // such a point mid-chain narrows to it.
  cur.posl = cur.posr = cur.pos;
  cur.tangent = {0.0f, 0.0f, 0.0f, 1.0f};
  cur.hasWidth = false;
  if (lastIndex != -1) {
    markSection& prev = Slot(lastIndex);
    // Two sections at one point have no sideways direction: the section stays a point.
    const Vector3 side = Vector3::Cross(cur.pos - prev.pos, normal).normalized();
    if (side != Vector3::zero()) {
      // Half the width goes to each side. Moving along +z on ground with normal +y, the cross
      // product gives -x, so posl lies towards -x and posr towards +x.
      const Vector3 half = side * (markWidth * 0.5f);
      cur.posl = cur.pos + half;
      cur.posr = cur.pos - half;
      cur.tangent = {side.x, side.y, side.z, 1.0f};
      cur.hasWidth = true;
      // The first section of a chain had no direction when it was added, so it takes its edges and
      // tangent from the second.
      if (prev.lastIndex == -1) {
        prev.tangent = cur.tangent;
        prev.posl = cur.posl;
        prev.posr = cur.posr;
      }
    }
  }
  updated_ = true;
  return numMarks_++;
}

// A section is drawn only with a width and a predecessor whose slot has not been reused; otherwise
// the quad would stretch to an unrelated mark elsewhere.
bool Skidmarks1::FormsSegment(const markSection& section) const {
  return section.hasWidth && section.lastIndex != -1 && section.lastIndex > numMarks_ - maxMarks;
}

void Skidmarks1::AttachEmitters() {
  // Inactive wheels are included, so vehicles switched on later already have their emitter. Wheels
  // that carry one are skipped to avoid doubles.
  for (engine::WheelCollider* wheel : engine::GameObject::FindObjectsOfType<engine::WheelCollider>(
           /*includeInactive=*/true)) {
    engine::GameObject& object = wheel->gameObject();
    if (object.GetComponent<WheelSkidmarks1>()) continue;
    object.AddComponent<WheelSkidmarks1>();
  }
  skidmake = true;
}

void Skidmarks1::LateUpdate() {
  if (!skidmake) AttachEmitters();
  if (!updated_) return;
  // However many marks were added since the last rebuild, they cost a single one.
  updated_ = false;
  RebuildMesh();
}

void Skidmarks1::RebuildMesh() {
  // Before the ring is full only the first numMarks_ slots hold marks; afterwards all of them do.
  const int slots = std::min(numMarks_, maxMarks);
  int segments = 0;
  for (int i = 0; i < slots; ++i) {
    // The first pass counts so the arrays get their exact size. The second must use the same test,
    // or b and t would run past the end or leave stale entries.
    if (FormsSegment(skidmarks_[static_cast<std::size_t>(i)])) ++segments;
  }
  // Four vertices and six indices per segment: 3 segments take 12 vertices and 18 indices.
  const auto count = static_cast<std::size_t>(segments) * 4;
  MeshArrays& a = arrays_;
  a.vertices.resize(count);
  a.normals.resize(count);
  a.tangents.resize(count);
  a.colors.resize(count);
  a.uvs.resize(count);
  a.triangles.resize(static_cast<std::size_t>(segments) * 6);
  std::size_t b = 0;
  std::size_t t = 0;
  for (int i = 0; i < slots; ++i) {
    const markSection& cur = skidmarks_[static_cast<std::size_t>(i)];
    if (!FormsSegment(cur)) continue;
    const markSection& prev = Section(cur.lastIndex);
    a.vertices[b] = prev.posl;
    a.vertices[b + 1] = prev.posr;
    a.vertices[b + 2] = cur.posl;
    a.vertices[b + 3] = cur.posr;
    a.normals[b] = a.normals[b + 1] = prev.normal;
    a.normals[b + 2] = a.normals[b + 3] = cur.normal;
    a.tangents[b] = a.tangents[b + 1] = prev.tangent;
    a.tangents[b + 2] = a.tangents[b + 3] = cur.tangent;
    // The colour is black and the intensity goes into alpha, so the mark fades between the
    // strengths of its two ends.
    a.colors[b] = a.colors[b + 1] = {0.0f, 0.0f, 0.0f, prev.intensity};
    a.colors[b + 2] = a.colors[b + 3] = {0.0f, 0.0f, 0.0f, cur.intensity};
    a.uvs[b] = {0.0f, 0.0f};
    a.uvs[b + 1] = {1.0f, 0.0f};
    a.uvs[b + 2] = {0.0f, 1.0f};
    a.uvs[b + 3] = {1.0f, 1.0f};
    const int base = static_cast<int>(b);
    // Two triangles, 0-2-1 and 2-3-1, share the diagonal from 1 to 2 and wind the same way, so
    // both face the same side.
    for (const int offset : {0, 2, 1, 2, 3, 1}) a.triangles[t++] = base + offset;
    b += 4;
  }
  // Copies, so the arrays keep their memory for the next rebuild and the mesh's old ones are
  // reused in turn: no fresh pages every frame of a slide.
  mesh_->Clear();
  mesh_->SetVertices(a.vertices);
  mesh_->SetNormals(a.normals);
  mesh_->SetTangents(a.tangents);
  mesh_->SetTriangles(a.triangles);
  mesh_->SetColors(a.colors);
  mesh_->SetUV(a.uvs);
}

Skidmarks1& CreateSkidmarks() {
  engine::GameObject& object = engine::GameObject::Create("Skidmarks");
  object.AddComponent<engine::MeshFilter>();
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  // A material that uses vertex colours with transparency is needed for the intensity stored in
  // alpha to show.
  renderer.SetSharedMaterial(engine::Material::Create(engine::ShaderKind::VertexColorTransparent,
                                                      engine::Color::white(), "Skidmarks"));
  renderer.castShadows = false;
  return object.AddComponent<Skidmarks1>();
}

}  // namespace game
