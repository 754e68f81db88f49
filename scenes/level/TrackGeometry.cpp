/*
 * Turns the frames of a track into drawn meshes and collision triangles, cut into pieces.
 * BuildTrackGeometry walks neighbouring frame pairs, and a pair that carries road fills the
 * current PieceMeshes through AddSlab, then AddWalls or AddRails, and now and then AddBox for a
 * pillar. Vertices are stored relative to the piece's first frame, and FinishPiece puts the object
 * at that same origin, so the two must agree. A piece ends when the segment changes or when it
 * would grow too long. The drawn meshes are merged at the end, while the colliders stay with their
 * pieces.
 */
#include "scenes/level/TrackGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyLook.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/TextureFactory.h"
#include "scenes/level/TrackLamps.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kSlab = 0.8f;        // road thickness
constexpr float kRailHeight = 0.9f;  // what a car leans against
constexpr float kRailWidth = 0.35f;
constexpr float kPillarSpacing = 36.0f;
constexpr float kPillarSize = 1.8f;
constexpr int kWallSteps = 5;
constexpr float kBatchCell = 100.0f;

std::shared_ptr<engine::Material> Striped(Color a, Color b, const std::string& name, int count) {
  auto material = engine::Material::Create(engine::ShaderKind::Lit, Color::white(), name);
  material->SetMainTexture(engine::TextureFactory::Stripes(128, count, a, b, false));
  return material;
}

/// Collision triangles of one piece, in the piece's frame.
struct ColliderMesh {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  // Splits the quad along a-c; the corner order sets which way both triangles face. Corners are
  // not shared with earlier quads, so a second call adds vertices 4 to 7 and the triangles 4 5 6
  // and 4 6 7.
  void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
};

/// The meshes of one piece being filled.
struct PieceMeshes {
  engine::MeshBuilder road, rail, wall, pillar;
  ColliderMesh collider;
  // Road needs no flag, as each slab also adds collider triangles and FinishPiece checks for
  // those.
  bool hasRail = false, hasWall = false, hasPillar = false;
};

// Builds the four sides only, with no top or bottom face; a pillar's top is under the slab it
// carries.
void AddBox(engine::MeshBuilder& mesh, const Vector3& centre, const Vector3& half) {
  const Vector3 c = centre;
  const float x = half.x, y = half.y, z = half.z;
  const Vector3 p[8] = {c + Vector3{-x, -y, -z}, c + Vector3{x, -y, -z}, c + Vector3{x, y, -z},
                        c + Vector3{-x, y, -z},  c + Vector3{-x, -y, z}, c + Vector3{x, -y, z},
                        c + Vector3{x, y, z},    c + Vector3{-x, y, z}};
  const float v = 2.0f * y / 6.0f;  // stripes every ~6 m up the pillar
  mesh.AddFace({p[0], p[1], p[2], p[3]}, {{0, 0}, {1, 0}, {1, v}, {0, v}}, Vector3::back());
  mesh.AddFace({p[5], p[4], p[7], p[6]}, {{0, 0}, {1, 0}, {1, v}, {0, v}}, Vector3::forward());
  mesh.AddFace({p[4], p[0], p[3], p[7]}, {{0, 0}, {1, 0}, {1, v}, {0, v}}, Vector3::left());
  mesh.AddFace({p[1], p[5], p[6], p[2]}, {{0, 0}, {1, 0}, {1, v}, {0, v}}, Vector3::right());
}

// Joins the cross-sections at a and b into a top, two sides and an underside. There are no end
// caps. Texture v comes from the distance along the track, so the stripes run on from piece to
// piece: 16 m gives v = 2 whichever piece the vertex is in.
void AddSlab(PieceMeshes& m, const TrackFrame& a, const TrackFrame& b, const Vector3& origin) {
  const Vector3 la = a.position - a.right * (a.width * 0.5f) - origin;
  const Vector3 ra = a.position + a.right * (a.width * 0.5f) - origin;
  const Vector3 lb = b.position - b.right * (b.width * 0.5f) - origin;
  const Vector3 rb = b.position + b.right * (b.width * 0.5f) - origin;
  const float va = a.distance / 8.0f, vb = b.distance / 8.0f;
  const float across = a.width / 10.0f;
  m.road.AddFace({la, lb, rb, ra}, {{0, va}, {0, vb}, {across, vb}, {across, va}}, a.up);
  const Vector3 da = a.up * kSlab, db = b.up * kSlab;
  m.road.AddFace({la, la - da, lb - db, lb}, {{0, va}, {0.1f, va}, {0.1f, vb}, {0, vb}}, -a.right);
  m.road.AddFace({ra, rb, rb - db, ra - da}, {{0, va}, {0, vb}, {0.1f, vb}, {0.1f, va}}, a.right);
  m.road.AddFace({la - da, ra - da, rb - db, lb - db}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, -a.up);
  // Only the driving surface collides; the sides and the underside are just drawn.
  m.collider.Quad(la, lb, rb, ra);
}

// Each rail gets an inner face, a top and an outer face, and stands outside the road's width so
// that the full width stays free to drive on. Side is -1 for left and 1 for right, and it also
// flips the normals.
void AddRails(PieceMeshes& m, const TrackFrame& a, const TrackFrame& b, const Vector3& origin) {
  m.hasRail = true;
  for (const float side : {-1.0f, 1.0f}) {
    const Vector3 ea = a.position + a.right * (side * a.width * 0.5f) - origin;
    const Vector3 eb = b.position + b.right * (side * b.width * 0.5f) - origin;
    const Vector3 oa = ea + a.right * (side * kRailWidth), ob = eb + b.right * (side * kRailWidth);
    const Vector3 ha = a.up * kRailHeight, hb = b.up * kRailHeight;
    const float va = a.distance / 4.0f, vb = b.distance / 4.0f;
    m.rail.AddFace({ea, eb, eb + hb, ea + ha}, {{0, va}, {0, vb}, {1, vb}, {1, va}},
                   a.right * -side);
    m.rail.AddFace({ea + ha, eb + hb, ob + hb, oa + ha}, {{0, va}, {0, vb}, {1, vb}, {1, va}},
                   a.up);
    m.rail.AddFace({oa, oa + ha, ob + hb, ob}, {{0, va}, {1, va}, {1, vb}, {0, vb}},
                   a.right * side);
    // One sheet on the inner face stands for the whole rail and is 1.2 times as high as the drawn
    // one: 1.08 m against 0.9.
    m.collider.Quad(ea, eb, eb + hb * 1.2f, ea + ha * 1.2f);
  }
}

// Curved walls rising from both road edges: a quarter circle of the wall's height.
void AddWalls(PieceMeshes& m, const TrackFrame& a, const TrackFrame& b, const Vector3& origin) {
  m.hasWall = true;
  const float radius = a.wall;
  for (const float side : {-1.0f, 1.0f}) {
    // Step 0 is the road's edge and step 5 the rim. With a 10 m road and a radius of 4, the wall
    // goes from 5 m out at road height to 9 m out and 4 m up, leaving the road level and ending
    // upright.
    auto at = [&](const TrackFrame& f, int step) {
      const float phi = 1.5707963f * static_cast<float>(step) / kWallSteps;
      return f.position + f.right * (side * (f.width * 0.5f + radius * std::sin(phi))) +
             f.up * (radius * (1.0f - std::cos(phi))) - origin;
    };
    for (int s = 0; s < kWallSteps; ++s) {
      const Vector3 a0 = at(a, s), a1 = at(a, s + 1), b0 = at(b, s), b1 = at(b, s + 1);
      // The face looks into the pipe: up at its foot, towards the road's centre at its top.
      const float mid = 1.5707963f * (static_cast<float>(s) + 0.5f) / kWallSteps;
      const Vector3 inward = a.up * std::cos(mid) - a.right * (side * std::sin(mid));
      const float va = a.distance / 8.0f, vb = b.distance / 8.0f;
      m.wall.AddFace({a0, b0, b1, a1}, {{0, va}, {0, vb}, {1, vb}, {1, va}}, inward);
      m.collider.Quad(a0, b0, b1, a1);
    }
  }
}

// `f` with the lane width of a fork's frame.
TrackFrame LaneOf(const TrackFrame& f, const TrackFrame& fork) {
  TrackFrame lane = f;
  lane.width = fork.width;
  return lane;
}

TrackFrame Shifted(const TrackFrame& f, float offset) {
  TrackFrame shifted = f;
  shifted.position = f.position + f.right * offset;
  return shifted;
}

// A pillar under `at` would pierce a lower stretch of road (a spiral turn, a road below a bridge).
bool PillarHitsRoad(const std::vector<TrackFrame>& frames, const TrackFrame& at) {
  // Frames less than 3 m lower do not count, which leaves out the level road that the pillar
  // itself carries. The test is the horizontal distance to the centre line: a 10 m road rules out
  // pillars within 7 m.
  for (const TrackFrame& f : frames) {
    if (f.gap || f.position.y > at.position.y - 3.0f) continue;
    const float dx = f.position.x - at.position.x, dz = f.position.z - at.position.z;
    const float reach = f.width * 0.5f + 2.0f;
    if (dx * dx + dz * dz < reach * reach) return true;
  }
  return false;
}

const std::shared_ptr<engine::Material>& RoadMaterial(const SegmentSpec& s,
                                                      const TrackPalette& palette) {
  switch (s.kind) {
    case SegmentKind::Ramp:
    case SegmentKind::Kicker:
    case SegmentKind::Stairs:
      return palette.ramp;
    case SegmentKind::Bank:
    case SegmentKind::Spiral:
      return palette.bank;
    case SegmentKind::Narrow:
      return palette.narrow;
    default:
      return palette.road;
  }
}

void AddRenderer(engine::GameObject& parent, const std::string& name, engine::MeshBuilder& mesh,
                 const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& object = engine::GameObject::Create(name);
  object.transform().SetParent(&parent.transform(), false);
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh.Build(name));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

void FinishPiece(PieceMeshes& m, const Vector3& origin, int index, const SegmentSpec& segment,
                 const TrackPalette& palette, engine::Transform& root) {
  // A piece made only of gaps leaves no object, though the caller still counts it and uses up its
  // index.
  if (m.collider.indices.empty() && !m.hasPillar) return;
  engine::GameObject& piece = engine::GameObject::Create("Track Piece " + std::to_string(index));
  piece.transform().SetParent(&root, false);
  piece.transform().SetLocalPosition(origin);
  piece.SetTag("Ground");
  piece.SetLayer(engine::LayerMask::NameToLayer("Track"));
  if (!m.collider.indices.empty()) {
    // The collider takes the vectors by move, so a PieceMeshes can be finished only once.
    piece.AddComponent<engine::MeshCollider>().SetMesh(std::move(m.collider.vertices),
                                                       std::move(m.collider.indices));
    AddRenderer(piece, "Road", m.road, RoadMaterial(segment, palette));
  }
  if (m.hasRail) AddRenderer(piece, "Rails", m.rail, palette.rail);
  if (m.hasWall) AddRenderer(piece, "Walls", m.wall, palette.wall);
  if (m.hasPillar) AddRenderer(piece, "Pillars", m.pillar, palette.pillar);
}

}  // namespace

TrackPalette MakeTrackPalette(const LevelData& level) {
  const bool kids = level.mode == 2;
  const bool night = level.look == "night";
  TrackPalette p;
  const Color asphalt = night ? Color{0.22f, 0.24f, 0.32f, 1} : Color{0.30f, 0.32f, 0.38f, 1};
  const Color asphaltLight = night ? Color{0.30f, 0.33f, 0.44f, 1} : Color{0.40f, 0.42f, 0.48f, 1};
  // Kids mode wins over night: these four materials ignore the look, and night changes only the
  // asphalt shades of the other branch.
  if (kids) {
    p.road = Striped({0.36f, 0.72f, 1.0f, 1}, {0.98f, 0.98f, 1.0f, 1}, "Kids Road", 2);
    p.ramp = Striped({1.0f, 0.55f, 0.75f, 1}, {1.0f, 0.95f, 0.4f, 1}, "Kids Ramp", 4);
    p.bank = Striped({0.55f, 0.9f, 0.45f, 1}, {0.98f, 0.98f, 1.0f, 1}, "Kids Bank", 2);
    p.rail = Striped({1.0f, 0.45f, 0.2f, 1}, {1.0f, 0.9f, 0.3f, 1}, "Kids Rail", 4);
  } else {
    p.road = Striped(asphalt, asphaltLight, "Road", 2);
    p.ramp = Striped({1.0f, 0.78f, 0.12f, 1}, {0.16f, 0.16f, 0.2f, 1}, "Ramp", 6);
    p.bank = Striped({0.20f, 0.55f, 0.85f, 1}, {0.92f, 0.94f, 0.98f, 1}, "Bank", 4);
    p.rail = Striped({0.92f, 0.16f, 0.14f, 1}, {0.96f, 0.96f, 0.96f, 1}, "Rail", 4);
  }
  p.narrow = Striped({0.62f, 0.32f, 0.85f, 1}, {0.32f, 0.2f, 0.45f, 1}, "Narrow", 2);
  p.wall = Striped({0.2f, 0.75f, 0.7f, 1}, {0.9f, 0.95f, 0.95f, 1}, "Wall", 2);
  p.pillar = Striped({0.78f, 0.78f, 0.82f, 1}, {0.62f, 0.62f, 0.68f, 1}, "Pillar", 4);
  return p;
}

int BuildTrackGeometry(const LevelData& level, const std::vector<TrackFrame>& frames,
                       const TrackPalette& palette, float pillarFloor, engine::Transform& root) {
  int pieces = 0;
  std::size_t first = 0;
  float nextPillar = 10.0f;
  while (first + 1 < frames.size()) {
    // A step belongs to the segment of its far frame, hence first + 1.
    const int segment = frames[first + 1].segment;
    const Vector3 origin = frames[first].position;
    PieceMeshes m;
    std::size_t i = first;
    for (; i + 1 < frames.size(); ++i) {
      const TrackFrame& a = frames[i];
      const TrackFrame& b = frames[i + 1];
      // The first step passes the segment test by definition, so neighbouring frames must be at
      // most kPieceLength apart, or first would not advance. The frame where a piece stops also
      // starts the next one, which keeps the road joined between them.
      if (b.segment != segment || b.distance - frames[first].distance > kPieceLength) break;
      // Gap steps add nothing but stay inside the piece, so the road before and after a short gap
      // can share one collider.
      if (a.gap || b.gap) continue;
      const SegmentSpec& spec = level.segments[static_cast<std::size_t>(segment)];
      // Steeper than 0.8 m down per metre of track: a step 0.5 m long that drops 0.45 m is past
      // its limit of 0.4 and gets no slab.
      if (b.position.y - a.position.y < -0.8f * (b.distance - a.distance) &&
          spec.kind == SegmentKind::Stairs) {
        continue;  // the drop between two steps
      }
      // A fork is two lanes side by side; everything else one road on the centre line.
      // The step into or out of a fork already has its lanes, so no rail crosses a lane.
      const bool fork = a.apart > 0.0f || b.apart > 0.0f;
      // When only b is in the fork, a borrows its lane width and spacing, so the two ends of the
      // step line up.
      const TrackFrame& lanesFrom = a.apart > 0.0f ? a : b;
      const std::array<float, 2> lanes = {-0.5f, 0.5f};
      // Plain road starts at the second entry and so runs once, with no shift. A fork with apart =
      // 12 runs twice, its lanes centred 6 m to either side.
      for (std::size_t l = fork ? 0 : 1; l < lanes.size(); ++l) {
        const float lane = fork ? lanes[l] * lanesFrom.apart : 0.0f;
        const TrackFrame la = Shifted(fork ? LaneOf(a, lanesFrom) : a, lane);
        const TrackFrame lb = Shifted(fork ? LaneOf(b, lanesFrom) : b, lane);
        AddSlab(m, la, lb, origin);
        // Walls take the place of rails, even where the frame has both.
        if (a.wall > 0.0f) {
          AddWalls(m, la, lb, origin);
        } else if (a.rails) {
          AddRails(m, la, lb, origin);
        }
      }
      // Pillars stand under plain road, never through road below them.
      if (a.distance >= nextPillar && spec.kind != SegmentKind::Spiral &&
          a.position.y - pillarFloor > 6.0f && !PillarHitsRoad(frames, a)) {
        // The pillar ends one slab thickness below the road. Road at 20 over a floor at 0 gives a
        // top of 19.2 and a half of 9.6, so the box spans 0 to 19.2.
        const float top = a.position.y - kSlab;
        const float half = (top - pillarFloor) * 0.5f;
        AddBox(m.pillar, Vector3{a.position.x, pillarFloor + half, a.position.z} - origin,
               {kPillarSize * 0.5f, half, kPillarSize * 0.5f});
        m.hasPillar = true;
        // Moves on only when a pillar was placed; after a refused spot the next frame is tried.
        nextPillar = a.distance + kPillarSpacing;
      }
    }
    FinishPiece(m, origin, pieces, level.segments[static_cast<std::size_t>(segment)], palette,
                root);
    ++pieces;
    first = i;
  }
  // Roads, rails and pillars never move: one mesh per material and 100 m square instead of a
  // few renderers per piece. Lamps come after, so each head keeps its own halo.
  engine::StaticBatching::Combine(root.gameObject(), kBatchCell);
  if (engine::CurrentLook().lightsOn) BuildTrackLamps(frames, root);
  return pieces;
}

}  // namespace game
