/*
 * Assembles a playable level from its data: road, patches, props, ground, fall catchers, markers,
 * items and the driver for a replay or autopilot. BuildTrack lays out the chains once and passes
 * the frames to the other steps; chain 0 is the main one, and the rest are seen through
 * ChainAsLevel. It fills a BuiltTrack as it goes, so the root must be set before items are built
 * and the end marker settled before the intro camera is aimed. Poses and trigger volumes are
 * worked out by separate functions that create no objects.
 */
#include "scenes/level/TrackBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "levelplay/Autopilot.h"
#include "levelplay/TrackCentreLine.h"
#include "levelplay/TrackItemPrefabs.h"
#include "levelplay/checkpoint.h"
#include "replay/RunPlayback.h"
#include "scenes/level/MapChains.h"
#include "scenes/level/MapProps.h"
#include "scenes/level/RouteLine.h"
#include "scenes/level/TerrainPatches.h"
#include "scenes/level/TrackGeometry.h"
#include "scenes/level/TrackPath.h"
#include "scenes/level/WorldBelow.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The vehicle's origin sits this far above the road when its wheels rest on it.
constexpr float kVehicleLift = 1.0f;
constexpr float kCatcherDepth = 18.0f;  // below the lowest road
// Catchers are laid as square tiles of this side length, starting one margin outside the area.
constexpr float kCatcherTile = 100.0f;
constexpr float kCatcherMargin = 60.0f;

// Shifts along the road's own right and up axes, not the world's, so on a banked stretch the lift
// stays square to the surface. A positive offset goes to the right.
TrackPose PoseOn(const TrackFrame& f, float lift, float offset = 0.0f) {
  return {f.position + f.right * offset + f.up * lift, Quaternion::LookRotation(f.forward, f.up)};
}

GameObject& Marker(const std::string& name, const TrackPose& pose, engine::Transform& root) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetParent(&root, false);
  object.transform().SetPositionAndRotation(pose.position, pose.rotation);
  return object;
}

GameObject& TriggerBox(const std::string& name, const std::string& tag, const TrackPose& pose,
                       const Vector3& size, engine::Transform& root) {
  GameObject& box = Marker(name, pose, root);
  box.SetTag(tag);
  auto& collider = box.AddComponent<engine::BoxCollider>();
  collider.SetSize(size);
  collider.SetIsTrigger(true);
  return box;
}

// Bounds the frames' centre positions, ignoring road width. Here `top` receives the lowest road
// height, which callers then lower further. The limits start at opposite extremes so the first
// frame replaces them; with no frames minX stays above maxX, and FallCatcherTiles yields no tiles.
WorldArea AreaOf(const std::vector<TrackFrame>& frames) {
  WorldArea area{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                 std::numeric_limits<float>::max()};
  for (const TrackFrame& f : frames) {
    area.minX = std::min(area.minX, f.position.x);
    area.maxX = std::max(area.maxX, f.position.x);
    area.minZ = std::min(area.minZ, f.position.z);
    area.maxZ = std::max(area.maxZ, f.position.z);
    area.top = std::min(area.top, f.position.y);
  }
  return area;
}

GameObject& TriggerBox(const std::string& name, const std::string& tag, const TriggerVolume& volume,
                       engine::Transform& root) {
  return TriggerBox(name, tag, volume.pose, volume.size, root);
}

// A map that ends at an end marker rather than a finish line stops the car with a barrier at
// the road's end, so a run driven past the marker comes to rest in view instead of falling.
void BuildEndBarrier(const LevelData& level, const std::vector<TrackFrame>& frames,
                     engine::Transform& root) {
  const bool hasEndMarker =
      std::any_of(level.items.begin(), level.items.end(),
                  [](const ItemSpec& item) { return item.tag == "EndPoint"; });
  if (!hasEndMarker || frames.empty()) return;
  const TrackFrame& end = frames.back();
  // The barrier reaches 3 m past the road on either side: a 12 m road gets one 18 m wide.
  const Vector3 size{end.width + 6.0f, 3.0f, 2.0f};
  TrackPose pose = PoseOn(end, size.y * 0.5f);
  pose.position += end.forward * (size.z * 0.5f);  // its face where the road ends
  GameObject& barrier = Marker("End Barrier", pose, root);
  barrier.AddComponent<engine::BoxCollider>().SetSize(size);
  barrier.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshFactory::Box(size, 0.125f));
  auto material =
      engine::Material::Create(engine::ShaderKind::Lit, engine::Color::white(), "Barrier");
  material->SetMainTexture(
      engine::TextureFactory::Stripes(64, 8, {0.85f, 0.12f, 0.1f, 1}, {0.95f, 0.95f, 0.95f, 1}));
  barrier.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

// The items of one chain (`level` as that chain sees it) under `items`.
void BuildItems(const LevelData& level, const std::vector<TrackFrame>& frames, GameObject& items,
                BuiltTrack& built) {
  engine::Transform& root = built.root->transform();
  // This list runs parallel to level.items, with null for "positions" and "Set", whose trigger
  // boxes are made in the loop below.
  const std::vector<GameObject*> looks = BuildChainItems(level, frames, items.transform());
  for (std::size_t i = 0; i < level.items.size(); ++i) {
    const ItemSpec& item = level.items[i];
    GameObject* object = looks[i];
    if (item.tag == "positions") {
      // Respawn points hang directly under the level root, while the fall catchers of "Set" items
      // go under `items`.
      object = &TriggerBox("Respawn Point", "positions", ItemVolume(level, frames, item), root);
    } else if (item.tag == "Set") {
      object =
          &TriggerBox("Fall Catcher", "Set", ItemVolume(level, frames, item), items.transform());
    } else if (object && item.tag == "checkpoint") {
      // The list is shared by the calls for all chains, so gates of later chains follow those of
      // earlier ones.
      built.checkpoints.push_back(object);
    }
    // One entry is added per item even when the object is null, so built.items keeps the order of
    // the items, chain after chain.
    built.items.push_back(object);
  }
  // Each gate lights the next one when it is passed; the last lights nothing.
  for (std::size_t i = 0; i + 1 < built.checkpoints.size(); ++i) {
    // The loop covers the gates of earlier chains again, which ties the last gate of one chain to
    // the first of the next. With 3 gates on chain 0 and 2 on chain 1, the second call adds the
    // link from gate 2 to gate 3 and sets the older ones to the same targets.
    auto* gate = built.checkpoints[i]->GetComponent<checkpoint>();
    engine::Transform* next = built.checkpoints[i + 1]->transform().Find("Marker");
    if (gate && next) gate->Checkpoints[1] = &next->gameObject();
  }
}

// The free map's square of ground, at its own level.
WorldArea GroundArea(const LevelData& level) {
  // groundSize is half the side of the square: 200 gives ground 400 m across, centred on the
  // level's origin.
  const float g = level.groundSize;
  return {level.origin.x - g, level.origin.z - g, level.origin.x + g, level.origin.z + g, 0.0f};
}

}  // namespace

TrackFooting FootingOf(const LevelData& level, const std::vector<TrackFrame>& frames) {
  // On a map with ground, pillars end at height 0, where the ground lies.
  if (level.groundSize > 0.0f) return {GroundArea(level), 0.0f};
  WorldArea area = AreaOf(frames);
  // With the lowest road at height 10, the world's top lies at -30 and pillars reach down to -70
  // in the city or -60 elsewhere.
  area.top -= 40.0f;
  // Pillars reach down into the terrain (or to the city's streets) so none ends in the air.
  return {area, area.top - (level.world == "city" ? 40.0f : 30.0f)};
}

// Covers the area plus a 60 m margin with a flat grid of trigger tiles. Without ground they lie 18
// m below the lowest road, above the world that FootingOf puts 40 m below it, so a falling car
// meets a catcher first.
std::vector<TriggerVolume> FallCatcherTiles(const LevelData& level,
                                            const std::vector<TrackFrame>& frames) {
  const bool ground = level.groundSize > 0.0f;
  const WorldArea area = ground ? GroundArea(level) : AreaOf(frames);
  const float y = ground ? -20.0f : area.top - kCatcherDepth;
  std::vector<TriggerVolume> tiles;
  // Tiles start at the near margin and the last may overshoot the far one. For an area from 0 to
  // 150, x takes -60, 40 and 140, so three tiles cover -60 to 240.
  for (float x = area.minX - kCatcherMargin; x < area.maxX + kCatcherMargin; x += kCatcherTile) {
    for (float z = area.minZ - kCatcherMargin; z < area.maxZ + kCatcherMargin; z += kCatcherTile) {
      tiles.push_back({{{x + kCatcherTile * 0.5f, y, z + kCatcherTile * 0.5f}},
                       {kCatcherTile, 8.0f, kCatcherTile}});
    }
  }
  return tiles;
}

TrackPose ItemPose(const LevelData& level, const std::vector<TrackFrame>& frames,
                   const ItemSpec& item) {
  const Vector3 spot = ItemSpot(level, frames, item);
  // Placed items use their own heading and stay upright; the road's direction plays no part.
  if (item.placed) return {spot, Quaternion::Euler(0.0f, item.heading, 0.0f)};
  const TrackFrame f = FrameAt(frames, item.at);
  // Off the road on the free map, things stand upright on the ground.
  if (level.groundSize > 0.0f && std::abs(item.offset) > f.width * 0.5f) {
    // Flattening the forward direction removes the road's slope. On a 12 m wide road this applies
    // from an offset beyond 6 m to either side.
    return {spot, Quaternion::LookRotation(Vector3::ProjectOnPlane(f.forward, Vector3::up()))};
  }
  return {spot, Quaternion::LookRotation(f.forward, f.up)};
}

TriggerVolume ItemVolume(const LevelData& chainLevel, const std::vector<TrackFrame>& frames,
                         const ItemSpec& item) {
  // A placed item is not tied to a distance along the road, so the chain's general width stands in
  // for the local one.
  const float width = item.placed ? chainLevel.width : FrameAt(frames, item.at).width;
  if (item.tag == "positions") {
    // The pose is lifted like the vehicle's start, so a car put there has its wheels on the road.
    return {PoseOn(FrameAt(frames, item.at), kVehicleLift, item.offset), {width, 5.0f, 3.0f}};
  }
  // Unless the item's extras say otherwise, the volume is three road widths wide and 20 m long: 36
  // by 20 m on a 12 m road.
  return {ItemPose(chainLevel, frames, item),
          {static_cast<float>(ExtraNumber(&item.extras, "width", width * 3.0f)), 4.0f,
           static_cast<float>(ExtraNumber(&item.extras, "length", 20.0f))}};
}

std::vector<GameObject*> BuildChainItems(const LevelData& chainLevel,
                                         const std::vector<TrackFrame>& frames,
                                         engine::Transform& parent) {
  // Gates are counted before any is built, because each one is told the total as well as its own
  // number.
  int gates = 0;
  for (const ItemSpec& item : chainLevel.items) gates += item.tag == "checkpoint";
  int gate = 0;
  std::vector<GameObject*> objects;
  for (const ItemSpec& item : chainLevel.items) {
    if (item.tag == "positions" || item.tag == "Set") {
      // The null keeps the result index for index in step with chainLevel.items, which BuildItems
      // relies on.
      objects.push_back(nullptr);
      continue;
    }
    const TrackPose pose = ItemPose(chainLevel, frames, item);
    const float width = item.placed ? chainLevel.width : FrameAt(frames, item.at).width;
    // A copy, so the numbering added below does not alter the level's data. The spec holds a
    // pointer to it, so it must live until BuildTrackItem returns.
    ItemExtras extras = item.extras;
    if (item.tag == "checkpoint") {
      // Numbers start at 0 and restart for each chain: three gates get 0, 1 and 2, each with a
      // count of 3.
      extras["index"] = static_cast<double>(gate++);
      extras["count"] = static_cast<double>(gates);
    }
    const TrackItemSpec spec{item.tag, pose.position, pose.rotation, width, &extras, item.name};
    GameObject* object = BuildTrackItem(spec, parent);
    objects.push_back(object);
  }
  return objects;
}

BuiltTrack BuildTrack(const LevelData& level, engine::Transform* parent) {
  BuiltTrack built;
  const std::vector<std::vector<TrackFrame>> chains = LayOutChains(level);
  // Refers into `chains`, which must stay unchanged while this is in use.
  const std::vector<TrackFrame>& frames = chains.front();
  built.centreLine = std::make_shared<const CentreLine>(MakeRouteLine(level, chains));
  built.length = built.centreLine->length();

  GameObject& root = GameObject::Create("Level");
  if (parent) root.transform().SetParent(parent, false);
  built.root = &root;
  root.AddComponent<TrackCentreLine>().line = built.centreLine;
  ApplyLevelLook(level, root);

  const bool ground = level.groundSize > 0.0f;
  const TrackFooting footing = FootingOf(level, frames);
  const float pillarFloor = footing.pillarFloor;
  const TrackPalette palette = MakeTrackPalette(level);
  int pieces = BuildTrackGeometry(level, frames, palette, pillarFloor, root.transform());
  for (std::size_t c = 1; c < chains.size(); ++c) {
    GameObject& chain = GameObject::Create("Chain " + std::to_string(c));
    chain.transform().SetParent(&root.transform(), false);
    pieces += BuildTrackGeometry(ChainAsLevel(level, c), chains[c], palette, pillarFloor,
                                 chain.transform());
  }
  BuildTerrainPatches(level, palette, root.transform());
  BuildMapProps(level, root.transform());
  if (ground) BuildDrivableGround(level, root.transform());
  GameObject& catchers = GameObject::Create("Fall Catchers");
  catchers.transform().SetParent(&root.transform(), false);
  for (const TriggerVolume& tile : FallCatcherTiles(level, frames)) {
    TriggerBox("Fall Catcher", "Set", tile, catchers.transform());
  }
  BuildWorldBelow(level, footing.world, root.transform());

  // A negative endAt stands for 4 m before the end of the centre line: 196 on a 200 m line.
  const float endAt = level.endAt < 0.0f ? built.length - 4.0f : level.endAt;
  built.vehicleStart = PoseOn(FrameAt(frames, level.vehicleAt), kVehicleLift);
  built.startMarker = PoseOn(FrameAt(frames, level.startAt), 0.0f);
  built.endMarker = PoseOn(FrameAt(frames, endAt), 0.0f);
  if (!level.route.empty()) {
    // A route leads to the map's end marker, on whichever chain it stands.
    for (std::size_t c = 0; c < chains.size(); ++c) {
      const LevelData chain = ChainAsLevel(level, c);
      for (const ItemSpec& item : chain.items) {
        // Replaces the distance-based marker from above. If several items carry this tag, the last
        // one found wins.
        if (item.tag == "EndPoint") built.endMarker = ItemPose(chain, chains[c], item);
      }
    }
  }
  const TrackFrame introFrame = FrameAt(frames, level.introAt);
  const std::string& target = level.startRecord.cameraTarget;
  // Any target other than "end" or "start" aims at the vehicle. This has to follow the route
  // search, which may still move the end marker.
  const TrackPose targetPose = target == "end"     ? built.endMarker
                               : target == "start" ? built.startMarker
                                                   : built.vehicleStart;
  built.introTarget = &Marker("Intro Target", targetPose, root.transform());
  // The offset is measured in the intro frame's axes: x to the right, y up and z forward along the
  // road.
  const Vector3 eye = introFrame.position + introFrame.right * level.introOffset.x +
                      introFrame.up * level.introOffset.y +
                      introFrame.forward * level.introOffset.z;
  built.introCamera = {eye, Quaternion::LookRotation(targetPose.position - eye)};
  built.startCarrier = &Marker("Start Carrier", built.vehicleStart, root.transform());

  GameObject& items = GameObject::Create("Items");
  items.transform().SetParent(&root.transform(), false);
  for (std::size_t c = 0; c < chains.size(); ++c) {
    const LevelData chain = ChainAsLevel(level, c);
    BuildItems(chain, chains[c], items, built);
    BuildEndBarrier(chain, chains[c], root.transform());
  }
  // A replay drives from where the autopilot would, so its asks land at the same point.
  if (RunPlayback::requested) {
    root.AddComponent<RunPlayback>().run = RunPlayback::requested;
  } else if (Autopilot::requested) {
    root.AddComponent<Autopilot>();
  }
  // The item count includes null entries, so it matches the level's items rather than the objects
  // created.
  engine::Debug::Log("Level " + level.file + ": " + std::to_string(static_cast<int>(built.length)) +
                     " m, " + std::to_string(pieces) + " pieces, " +
                     std::to_string(built.items.size()) + " items");
  return built;
}

}  // namespace game
