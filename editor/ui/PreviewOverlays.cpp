/*
 * Draws the extras laid over the track preview: the centre line, the trigger volumes, the race
 * grid and the mark on the selection. Refresh makes the shared materials on its first call and
 * then runs the four builders in turn. Each builder swaps its holder object for an empty one and
 * hangs new drawings under it, so nothing is updated in place. ApplyVisibility has to come after
 * the builders, since a new holder knows nothing of the flags; it can also run alone when just a
 * flag has changed.
 */
#include "editor/ui/PreviewOverlays.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/MapChains.h"
#include "scenes/level/RouteLine.h"
#include "scenes/level/TrackPath.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::ShaderKind;
using engine::Vector3;

namespace {

// Lifts are measured along the road's up. The line's 0.15 is above the highlight's 0.08, so the
// centre line stays visible where it crosses a selected segment.
constexpr float kLineLift = 0.15f;
constexpr float kLineHalfWidth = 0.35f;
constexpr float kHighlightLift = 0.08f;
constexpr float kHighlightMargin = 0.6f;  // past each road edge
const Vector3 kCarBox{2.0f, 1.4f, 4.2f};  // a grid place, about a car's size

// The mesh is moved in and belongs to this one object, while the material is shared: a change to
// it would show on every object drawn with it.
GameObject& Drawn(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                  const std::shared_ptr<Material>& material, engine::Transform& parent) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetParent(&parent, false);
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  return object;
}

// One point of a flat band laid along the road, `half` metres to each side.
struct Band {
  // `right` and `up` must be of unit length, because BandMesh multiplies them by `half` and the
  // lift to get distances.
  Vector3 position, right, up;
  float half = 0.0f;
};
// Joins each pair of neighbouring points with one quad, so 5 points give 4 faces, and fewer than
// two points give a mesh with no faces.
std::shared_ptr<engine::Mesh> BandMesh(const std::vector<Band>& line, float lift,
                                       const std::string& name) {
  engine::MeshBuilder mesh;
  // Written as `i + 1 < size` because `size - 1` would wrap to a huge unsigned number on an empty
  // line.
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Band& a = line[i];
    const Band& b = line[i + 1];
    const Vector3 pa = a.position + a.up * lift, pb = b.position + b.up * lift;
    // The corners run near left, far left, far right, near right. The up passed for the whole quad
    // is the near point's, even where the road twists towards the far one.
    mesh.AddFace({pa - a.right * a.half, pb - b.right * b.half, pb + b.right * b.half,
                  pa + a.right * a.half},
                 {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, a.up);
  }
  return mesh.Build(name);
}

// The size goes into the mesh itself rather than into a scale, so each volume gets a box mesh of
// its own.
void Boxes(const std::vector<TriggerVolume>& volumes, const std::shared_ptr<Material>& material,
           engine::Transform& parent) {
  for (const TriggerVolume& v : volumes) {
    GameObject& box = Drawn("Volume", engine::MeshFactory::Box(v.size), material, parent);
    box.transform().SetPositionAndRotation(v.pose.position, v.pose.rotation);
  }
}

// Clears an overlay by destroying its holder, then leaves a new empty one in the handle. On the
// first call the handle is still empty and there is nothing to destroy.
void Replace(engine::Handle<GameObject>& holder, const std::string& name,
             engine::Transform& parent) {
  if (holder) engine::Object::Destroy(holder.get());
  GameObject& child = GameObject::Create(name);
  child.transform().SetParent(&parent, false);
  holder = child;
}

}  // namespace

void PreviewOverlays::Refresh(const TrackPreview& preview, const EditorSelection& selection) {
  // The six materials are set together, so testing one is enough. The list is matched by position
  // to the members of Materials: line, catcher, respawn, highlight, opponent, player. A new one
  // must take the same place in both.
  if (!materials_.line) {
    materials_ = {
        Material::Create(ShaderKind::Unlit, {0.2f, 1.0f, 0.95f, 1.0f}, "Editor Centre Line"),
        Material::Create(ShaderKind::Transparent, {1.0f, 0.25f, 0.2f, 0.28f}, "Editor Catcher"),
        Material::Create(ShaderKind::Transparent, {0.3f, 1.0f, 0.4f, 0.4f}, "Editor Respawn"),
        Material::Create(ShaderKind::Transparent, {1.0f, 0.85f, 0.1f, 0.45f}, "Editor Selection"),
        Material::Create(ShaderKind::Unlit, {0.95f, 0.3f, 0.85f, 1.0f}, "Editor Opponent"),
        Material::Create(ShaderKind::Unlit, {0.25f, 0.55f, 1.0f, 1.0f}, "Editor Player")};
  }
  BuildCentreLine(preview);
  BuildVolumes(preview);
  BuildRaceGrid(preview);
  BuildSelection(preview, selection);
  ApplyVisibility();
}

// The race grid and the selection have no flag and show whenever they are built. The handles are
// tested because they are empty until the first Refresh.
void PreviewOverlays::ApplyVisibility() {
  if (centreLine_) centreLine_->SetActive(showCentreLine);
  if (catchers_) catchers_->SetActive(showCatchers);
  if (respawns_) respawns_->SetActive(showRespawns);
}

void PreviewOverlays::BuildCentreLine(const TrackPreview& preview) {
  // Replaced before the early return, so a preview with no road also loses the line it had before.
  Replace(centreLine_, "Centre Line", transform());
  if (preview.chains().empty() || preview.chains().front().empty()) return;
  const CentreLine line = MakeRouteLine(preview.level(), preview.chains());
  std::vector<Band> band;
  band.reserve(line.points().size());
  for (const CentrePoint& p : line.points()) {
    // Up cross forward gives the right: with up (0, 1, 0) and forward (0, 0, 1) it is (1, 0, 0).
    // Normalizing keeps the band's width true when the two are not quite square to each other.
    band.push_back(
        {p.position, Vector3::Cross(p.up, p.forward).normalized(), p.up, kLineHalfWidth});
  }
  Drawn("Line", BandMesh(band, kLineLift, "Editor Centre Line"), materials_.line,
        centreLine_->transform());
}

void PreviewOverlays::BuildVolumes(const TrackPreview& preview) {
  Replace(catchers_, "Catchers", transform());
  Replace(respawns_, "Respawns", transform());
  if (preview.chains().empty() || preview.chains().front().empty()) return;
  // The tiles are worked out for the first chain alone; items from all chains join them below.
  std::vector<TriggerVolume> catchers = FallCatcherTiles(preview.level(), preview.chains().front());
  std::vector<TriggerVolume> respawns;
  for (std::size_t c = 0; c < preview.chains().size(); ++c) {
    // The same index picks the chain's items and its frames, so an item is measured along its own
    // road.
    const LevelData chain = ChainAsLevel(preview.level(), c);
    if (preview.chains()[c].empty()) continue;
    for (const ItemSpec& item : chain.items) {
      // Items tagged "Set" share the catchers' colour and flag, those tagged "positions" the
      // respawns'. Other tags draw nothing here.
      if (item.tag == "Set") catchers.push_back(ItemVolume(chain, preview.chains()[c], item));
      if (item.tag == "positions") {
        respawns.push_back(ItemVolume(chain, preview.chains()[c], item));
      }
    }
  }
  Boxes(catchers, materials_.catcher, catchers_->transform());
  Boxes(respawns, materials_.respawn, respawns_->transform());
}

void PreviewOverlays::BuildRaceGrid(const TrackPreview& preview) {
  Replace(raceGrid_, "Race Grid", transform());
  const LevelData& level = preview.level();
  // In any other mode the holder stays empty, which removes a grid left from before.
  if (level.mode != 3 || preview.chains().empty() || preview.chains().front().empty()) return;
  const std::vector<TrackFrame>& frames = preview.chains().front();
  const auto place = [&](const std::string& name, float at, float offset,
                         const std::shared_ptr<Material>& material) {
    const TrackFrame f = FrameAt(frames, at);
    GameObject& car =
        Drawn(name, engine::MeshFactory::Box(kCarBox), material, raceGrid_->transform());
    // Raised by half the box's height, 1.4 * 0.5 = 0.7, so that the box stands on the road instead
    // of being sunk into it.
    car.transform().SetPositionAndRotation(
        f.position + f.right * offset + f.up * (kCarBox.y * 0.5f),
        engine::Quaternion::LookRotation(f.forward, f.up));
  };
  place("Player", level.vehicleAt, level.race.playerOffset, materials_.player);
  for (const RaceOpponentSpec& o : level.race.opponents) {
    place("Opponent", o.at, o.offset, materials_.opponent);
  }
  // The finish: a band across the road, the width of the road there.
  const TrackFrame f = FrameAt(frames, level.race.finish);
  // One metre back and one forward makes a band 2 m long; on a road 12 wide it reaches 6 to each
  // side.
  const Vector3 along = f.forward * 1.0f;
  Drawn("Finish",
        BandMesh({{f.position - along, f.right, f.up, f.width * 0.5f},
                  {f.position + along, f.right, f.up, f.width * 0.5f}},
                 kLineLift, "Editor Race Finish"),
        materials_.highlight, raceGrid_->transform());
}

void PreviewOverlays::BuildSelection(const TrackPreview& preview,
                                     const EditorSelection& selection) {
  Replace(selection_, "Selection", transform());
  if (selection.kind == EditorSelection::Kind::Segment) {
    std::vector<Band> band;
    for (const TrackFrame& f : preview.SegmentFrames({selection.chain, selection.index})) {
      // The gap of a split road counts too: width 10 with apart 0 gives 5 + 0.6 = 5.6 to each
      // side, with apart 20 it gives 15.6.
      band.push_back({f.position, f.right, f.up, (f.width + f.apart) * 0.5f + kHighlightMargin});
    }
    Drawn("Highlight", BandMesh(band, kHighlightLift, "Editor Selection"), materials_.highlight,
          selection_->transform());
  } else if (selection.kind == EditorSelection::Kind::Item) {
    const engine::Bounds box = preview.ItemBounds(selection.chain, selection.index);
    // A beacon over the item: easy to find from far away.
    GameObject& beam = Drawn("Beacon", engine::MeshFactory::Cylinder(0.25f, 14.0f),
                             materials_.highlight, selection_->transform());
    // 7 is half the cylinder's height of 14, so a mesh centred on its origin has its foot at the
    // item's centre. World up is used, not the road's, which keeps the beacon upright on a banked
    // road.
    beam.transform().SetPosition(box.center + Vector3::up() * 7.0f);
    GameObject& ring = Drawn("Marker", engine::MeshFactory::Torus(2.6f, 0.25f),
                             materials_.highlight, selection_->transform());
    ring.transform().SetPositionAndRotation(box.center + Vector3::up() * 0.3f,
                                            engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  }
}

}  // namespace game
