/*
 * Runs the editor: it holds the open document, the selection, the current road and the status
 * line, and turns keys, pointer presses and panel calls into edits. An edit changes the document
 * alone; Catchup, at the end of Update, sees that the revision has moved, rebuilds the preview,
 * checks the selection again and refreshes the panels. Code that needs the preview sooner, such as
 * opening a level or placing an item, calls Catchup itself before framing the view.
 */
#include "editor/ui/EditorController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "editor/DriveLevel.h"
#include "editor/ui/EditorCamera.h"
#include "editor/ui/EditorWidgets.h"
#include "editor/ui/TrackPlace.h"
#include "editor/ui/TrackPreview.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "scenes/level/LevelChecks.h"
#include "scenes/level/MapChains.h"

namespace game {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using Kind = EditorSelection::Kind;

namespace {

constexpr std::string_view kLastFileKey = "editor.file";
constexpr float kNewSegmentLength = 40.0f;
constexpr float kItemPickRadius = 4.0f;  // metres from the pointer's ray that pick an item
constexpr float kRayLength = 20000.0f;
constexpr float kStartViewYaw = 25.0f;

bool Held(KeyCode a, KeyCode b) {
  return Input::GetKey(a) || Input::GetKey(b);
}

// A free name for a new level in the player's folder: "new_career.json", "new_career_2.json" …
std::filesystem::path NewLevelPath(int mode) {
  // The clamp keeps a mode outside 0 to 3 from indexing past the names.
  static constexpr const char* kModes[] = {"career", "free", "kids", "race"};
  const std::string stem = std::string("new_") + kModes[std::clamp(mode, 0, 3)];
  std::filesystem::path path = PlayerLevelDirectory() / (stem + ".json");
  for (int n = 2; std::filesystem::exists(path); ++n) {
    path = PlayerLevelDirectory() / (stem + "_" + std::to_string(n) + ".json");
  }
  return path;
}

// Where the ray meets the horizontal plane at `height`, or the ray's point 200 m out.
Vector3 OnPlane(const engine::Ray& ray, float height) {
  // A ray almost level with the plane would divide by nearly zero, and a negative t would be a
  // point behind the origin; both take the fallback. From a height of 50 with a direction y of
  // -0.5, the plane at 0 is met at t = 100.
  if (std::abs(ray.direction.y) > 1e-4f) {
    const float t = (height - ray.origin.y) / ray.direction.y;
    if (t > 0.0f) return ray.GetPoint(t);
  }
  return ray.GetPoint(200.0f);
}

// A kind of None, or a road without such a list, counts as size 0, which makes Select clear the
// selection.
std::size_t ListSize(const LevelDocument& document, Kind kind, int chain) {
  const auto* segments = document.Segments(chain);
  const auto* items = document.Items(chain);
  if (kind == Kind::Segment) return segments ? segments->size() : 0;
  if (kind == Kind::Item) return items ? items->size() : 0;
  return 0;
}

// Dragged places are kept to a tenth of a metre, as a file written by hand would be.
float Tenths(float metres) {
  // For example 12.34 becomes 123.4, rounds to 123 and comes back as 12.3.
  return std::round(metres * 10.0f) / 10.0f;
}

float DistanceToRay(const engine::Ray& ray, const Vector3& point) {
  // The dot product is a distance along the ray only if the direction has unit length. Clamping it
  // at zero measures points behind the origin from the origin itself, so an item behind the camera
  // is not picked by the line's backward extension.
  const float along = std::max(0.0f, Vector3::Dot(point - ray.origin, ray.direction));
  return Vector3::Distance(ray.GetPoint(along), point);
}

}  // namespace

bool EditorController::OpenLastFile() {
  const std::string last = engine::PlayerPrefs::GetString(kLastFileKey);
  return !last.empty() && std::filesystem::exists(last) && Open(last);
}

bool EditorController::Open(const std::filesystem::path& path) {
  LevelOpenResult opened = LevelDocument::Open(path);
  // The open document is replaced only after this test, so a file that fails to open leaves the
  // current level and selection as they were.
  if (!opened.document) {
    engine::Debug::LogWarning("Editor: " + opened.error);
    SetStatus(opened.error);
    return false;
  }
  document_ = std::move(*opened.document);
  selection_ = {};
  chain_ = 0;
  listKind_ = ListKind::Segments;
  // Forces the next Catchup to redraw. Without it, a document whose revision happened to equal the
  // last one shown would leave the old road in the preview.
  shownRevision_ = UINT64_MAX;
  // A shipped level's copy is remembered once it is saved, when it is on disk to reopen.
  std::error_code error;
  if (std::filesystem::exists(document_->path(), error)) {
    engine::PlayerPrefs::SetString(kLastFileKey, document_->path().string());
  }
  SetStatus("Opened " + document_->path().filename().string());
  engine::Debug::Log("Editor: opened " + document_->path().filename().string() + " as " +
                     document_->path().string());
  // The preview has to show the new level before the camera frames it, as the framing takes its
  // bounds from the preview.
  Catchup();
  LookAlongTheStart();
  return true;
}

void EditorController::New(int mode) {
  // The last-file key is left alone here; Save writes it once the level has been saved.
  document_ = LevelDocument::New(mode, NewLevelPath(mode));
  selection_ = {};
  chain_ = 0;
  listKind_ = ListKind::Segments;
  shownRevision_ = UINT64_MAX;
  SetStatus("New level " + document_->path().filename().string());
  engine::Debug::Log("Editor: new level " + document_->path().filename().string());
  Catchup();
  LookAlongTheStart();
}

// A level with problems is still saved and still returns true; only the status text differs.
// Callers that need a playable level must check Problems themselves, as Drive does.
bool EditorController::Save() {
  if (!document_) return false;
  const LevelDocument::SaveResult saved = document_->Save();
  const std::string name = document_->path().filename().string();
  if (!saved.saved) {
    engine::Debug::LogWarning("Editor: not saved: " + saved.error);
    SetStatus("Not saved: " + saved.error);
    return false;
  }
  engine::PlayerPrefs::SetString(kLastFileKey, document_->path().string());
  engine::Debug::Log("Editor: saved " + name);
  SetStatus(document_->Problems().empty() ? "Saved " + name
                                          : "Saved " + name + " (mend the problems to play it)");
  return true;
}

void EditorController::Undo() {
  if (!document_ || !document_->CanUndo()) return;
  // The label is read while this step is still the one to be undone. The preview is not touched
  // here: Catchup follows the revision.
  const std::string label = document_->UndoLabel();
  document_->Undo();
  SetStatus("Undone: " + label);
}

void EditorController::Redo() {
  if (!document_ || !document_->CanRedo()) return;
  const std::string label = document_->RedoLabel();
  document_->Redo();
  SetStatus("Redone: " + label);
}

// The one place that changes the selection outside opening and creating a level, so the list,
// road, highlight and panels stay in step with it. An index outside the list clears the selection,
// which makes it fine to pass one that an edit has made stale. A cleared selection leaves the
// current road and list as they are.
void EditorController::Select(EditorSelection selection) {
  const std::size_t size = document_ ? ListSize(*document_, selection.kind, selection.chain) : 0;
  // The negative test comes first because -1 cast to an unsigned size would be huge.
  if (selection.index < 0 || static_cast<std::size_t>(selection.index) >= size) selection = {};
  if (selection.kind == Kind::Segment) listKind_ = ListKind::Segments;
  if (selection.kind == Kind::Item) listKind_ = ListKind::Items;
  if (selection.kind != Kind::None) chain_ = selection.chain;
  selection_ = selection;
  if (preview && overlays) overlays->Refresh(*preview, selection_);
  panelsDirty_ = true;
}

void EditorController::ShowList(ListKind kind) {
  listKind_ = kind;
  panelsDirty_ = true;
}

void EditorController::SelectChain(int chain) {
  if (!document_ || chain < 0 || chain >= document_->ChainCount()) return;
  // The road is set by hand because Select changes chain_ only for a real selection, and this one
  // is empty.
  chain_ = chain;
  Select({});
}

void EditorController::SelectNext(int step) {
  if (!document_) return;
  const Kind kind = listKind_ == ListKind::Segments ? Kind::Segment : Kind::Item;
  const std::size_t size = ListSize(*document_, kind, chain_);
  if (size == 0) return;
  // With nothing of this kind selected, a step of 1 starts from -1 and lands on 0, the first
  // entry; a step of -1 gives -1, which the clamp raises to 0. At the ends of the list the
  // selection stays put.
  const int current = selection_.kind == kind ? selection_.index : (step > 0 ? -1 : 0);
  const int next = std::clamp(current + step, 0, static_cast<int>(size) - 1);
  Select({kind, chain_, next});
}

void EditorController::AddSegment() {
  if (!document_) return;
  const std::size_t size = document_->Segments(chain_)->size();
  // A new segment goes right after the selected one, so with 3 selected it becomes 4; without a
  // selected segment on this road it goes to the end.
  const std::size_t at = selection_.kind == Kind::Segment && selection_.chain == chain_
                             ? static_cast<std::size_t>(selection_.index) + 1
                             : size;
  SegmentSpec segment;
  segment.length = kNewSegmentLength;
  if (document_->InsertSegment(chain_, at, segment)) {
    Select({Kind::Segment, chain_, static_cast<int>(at)});
    SetStatus("Added segment " + std::to_string(at));
  }
}

void EditorController::AddItem(const std::string& tag) {
  if (!document_ || !preview) return;
  const std::vector<ItemSpec>& items = *document_->Items(chain_);
  ItemSpec item;
  item.tag = tag;
  // In the middle of the selected segment, a little past the selected item, or ahead of the
  // start: always somewhere on the road, where the drag can take it.
  const LevelData chainLevel = ChainAsLevel(document_->level(), static_cast<std::size_t>(chain_));
  // Measures the chosen road alone, so the limit below is right for a chain as well as for the
  // main road.
  const float length = TrackLength(chainLevel);
  if (const ItemSpec* selected = SelectedItem(); selected && !selected->placed) {
    item.at = selected->at + 10.0f;
  } else if (selection_.kind == Kind::Segment) {
    const auto frames = preview->SegmentFrames({selection_.chain, selection_.index});
    // A segment running from 60 to 120 gives 90.
    item.at = frames.empty() ? 0.0f : 0.5f * (frames.front().distance + frames.back().distance);
  } else {
    item.at = document_->level().vehicleAt + 30.0f;
  }
  // The inner max keeps the upper bound from going below zero on a road shorter than 1 m, since
  // std::clamp needs its bounds in order. On a 200 m road the furthest place is 199.
  item.at = std::clamp(item.at, 0.0f, std::max(0.0f, length - 1.0f));
  if (document_->InsertItem(chain_, items.size(), item)) {
    // Relies on `items` being the document's own list, which has grown by now: with 5 items
    // before, the new one has index 5.
    Select({Kind::Item, chain_, static_cast<int>(items.size()) - 1});
    Catchup();  // the preview knows the item before the view frames it
    FrameSelection();
    SetStatus("Placed " + tag + ": drag it along the road");
  }
}

void EditorController::RemoveSelected() {
  if (!document_) return;
  const auto index = static_cast<std::size_t>(selection_.index);
  bool removed = false;
  if (selection_.kind == Kind::Segment) removed = document_->RemoveSegment(selection_.chain, index);
  if (selection_.kind == Kind::Item) removed = document_->RemoveItem(selection_.chain, index);
  if (!removed) return;
  SetStatus("Removed " + Where());
  EditorSelection next = selection_;
  // Moves to the entry before, so repeated deletes walk back through the list. Removing the first
  // keeps index 0, and Select clears it if the list is now empty.
  next.index = std::max(0, selection_.index - 1);
  Select(next);
}

void EditorController::MoveSelected(int step) {
  if (!document_ || selection_.kind != Kind::Segment) return;
  const int to = selection_.index + step;
  // A negative target must be refused before the cast; one past the end is left to MoveSegment,
  // whose false keeps the selection where it is. After a move the selection follows the segment.
  if (to < 0 ||
      !document_->MoveSegment(selection_.chain, static_cast<std::size_t>(selection_.index),
                              static_cast<std::size_t>(to))) {
    return;
  }
  Select({Kind::Segment, selection_.chain, to});
}

void EditorController::SetSegment(const SegmentSpec& segment, std::string_view field,
                                  bool dragging) {
  if (!document_ || selection_.kind != Kind::Segment) return;
  // The key tells the document which edits belong to one undo step. Dragging the length of segment
  // 3 on the main road gives "segment 0.3 length" each time, while another field or segment gives
  // a different key. A single edit passes an empty key.
  const std::string key = dragging ? "segment " + std::to_string(selection_.chain) + "." +
                                         std::to_string(selection_.index) + " " + std::string(field)
                                   : std::string();
  document_->SetSegment(selection_.chain, static_cast<std::size_t>(selection_.index), segment, key);
}

void EditorController::SetItem(const ItemSpec& item, std::string_view field, bool dragging) {
  if (!document_ || selection_.kind != Kind::Item) return;
  // Built like the key in SetSegment; a drag in the 3D view passes "drag 7" as its field, which
  // gives for example "item 0.2 drag 7".
  const std::string key = dragging ? "item " + std::to_string(selection_.chain) + "." +
                                         std::to_string(selection_.index) + " " + std::string(field)
                                   : std::string();
  document_->SetItem(selection_.chain, static_cast<std::size_t>(selection_.index), item, key);
}

void EditorController::SelectProblem(const LevelProblem& problem) {
  // A problem with a patch, a prop, the route or the level itself changes no selection, so the
  // view frames whatever was selected before. A chain problem clears the selection, which frames
  // the whole track.
  SetStatus(problem.text);
  if (problem.subject == ProblemSubject::Segment)
    Select({Kind::Segment, problem.chain, problem.index});
  if (problem.subject == ProblemSubject::Item) Select({Kind::Item, problem.chain, problem.index});
  if (problem.subject == ProblemSubject::Chain) SelectChain(problem.index);
  FrameSelection();
}

void EditorController::ToggleCentreLine() {
  // Overlay switches are not part of the level, so the revision does not move and Catchup would
  // not notice them: visibility is applied at once and the panels are marked for a refresh. The
  // two toggles below work the same way.
  if (!overlays) return;
  overlays->showCentreLine = !overlays->showCentreLine;
  overlays->ApplyVisibility();
  panelsDirty_ = true;
}

void EditorController::ToggleCatchers() {
  if (!overlays) return;
  overlays->showCatchers = !overlays->showCatchers;
  overlays->ApplyVisibility();
  panelsDirty_ = true;
}

void EditorController::ToggleRespawns() {
  if (!overlays) return;
  overlays->showRespawns = !overlays->showRespawns;
  overlays->ApplyVisibility();
  panelsDirty_ = true;
}

void EditorController::LookAlongTheStart() {
  // From behind and a little to the side of the start, as the driver first sees the road.
  if (camera && document_) camera->view.yaw = document_->level().heading + kStartViewYaw;
  FrameSelection();
}

void EditorController::FrameSelection() {
  if (!camera || !preview) return;
  if (selection_.kind == Kind::Segment) {
    camera->Frame(preview->SegmentBounds({selection_.chain, selection_.index}));
  } else if (selection_.kind == Kind::Item) {
    engine::Bounds box = preview->ItemBounds(selection_.chain, selection_.index);
    box.Expand(30.0f);  // the item with the road around it
    camera->Frame(box);
  } else {
    camera->Frame(preview->TrackBounds());
  }
}

void EditorController::LeaveToMenu() {
  // Catchup clears leaveWarned_ when the document changes, so an edit made after the warning
  // brings it up again.
  if (document_ && document_->modified() && !leaveWarned_) {
    leaveWarned_ = true;
    SetStatus("Unsaved changes: Save, or press Menu again to leave without saving");
    return;
  }
  engine::SceneManager::LoadScene(1);
}

void EditorController::Drive(bool autopilot) {
  if (!document_) return;
  // Checked before saving, so a refused drive writes nothing to disk.
  if (!document_->Problems().empty()) {
    SetStatus("Mend the problems first: " + document_->Problems().front().text);
    return;
  }
  // The editor comes back by opening the file again: the work is saved before it leaves (a
  // shipped level's copy included, which is on disk only once saved).
  if (!Save()) return;
  const DriveStart start = DriveLevel(*document_, autopilot);
  if (!start.started) {
    SetStatus("Cannot drive: " + start.error);
    return;
  }
  engine::Debug::Log("Editor: driving " + document_->path().filename().string() +
                     (autopilot ? " with the autopilot" : ""));
}

void EditorController::ShowRun(const LevelFileRunResult& run) {
  const std::string seconds = editor::FormatNumber(run.seconds);
  // Cleared first so that a run that ends without the finish also drops the time of an earlier
  // one, and SetTimesFromRun cannot use it.
  finishedRun_.reset();
  if (run.finished) {
    finishedRun_ = run.seconds;
    SetStatus("Finished in " + seconds + " s: Times makes it the author time, 1.5 times the limit");
  } else {
    SetStatus("The run ended after " + seconds + " s without the finish");
  }
  engine::Debug::Log("Editor: run of " + run.file +
                     (run.finished ? " finished in " : " ended after ") + seconds + " s");
}

void EditorController::SetTimesFromRun() {
  if (!document_ || !finishedRun_ || !document_->SetTimesFromRun(*finishedRun_)) return;
  // Read back after the change, so the status shows the times the document really holds.
  const LevelData& level = document_->level();
  SetStatus("Time limit " + editor::FormatNumber(level.timeLimit) + " s, author time " +
            editor::FormatNumber(level.authorTime) + " s (Save to keep them)");
}

const SegmentSpec* EditorController::SelectedSegment() const {
  if (!document_ || selection_.kind != Kind::Segment) return nullptr;
  const auto* segments = document_->Segments(selection_.chain);
  // The index is checked again here because an undo or removal can shorten the list before Catchup
  // has checked the selection; an index of -1 becomes huge and fails the test too. The pointer
  // leads into the document's list, so it should not be kept across an edit.
  const auto index = static_cast<std::size_t>(selection_.index);
  return segments && index < segments->size() ? &(*segments)[index] : nullptr;
}

const ItemSpec* EditorController::SelectedItem() const {
  if (!document_ || selection_.kind != Kind::Item) return nullptr;
  const auto* items = document_->Items(selection_.chain);
  const auto index = static_cast<std::size_t>(selection_.index);
  // The same rules as in SelectedSegment apply to the index and to the pointer's life.
  return items && index < items->size() ? &(*items)[index] : nullptr;
}

void EditorController::Update() {
  const bool typing = std::any_of(panels.begin(), panels.end(),
                                  [](const auto& panel) { return panel && panel->typing(); });
  // Typing in a field blocks the shortcuts, so Delete there does not remove a segment, but the
  // pointer still works. Catchup comes after both so that their edits show in the same frame.
  if (!typing) ReadKeys();
  ReadPointer();
  Catchup();
}

void EditorController::LateUpdate() {
  FitViewport();
}

void EditorController::SetStatus(std::string status) {
  status_ = std::move(status);
  panelsDirty_ = true;
}

void EditorController::Catchup() {
  if (document_ && preview && document_->revision() != shownRevision_) {
    // The preview must be rebuilt before Select, which redraws the overlays from it. Several edits
    // in one frame cost one rebuild, and Select marks the panels so that the refresh below
    // follows.
    shownRevision_ = document_->revision();
    leaveWarned_ = false;
    preview->Show(document_->level());
    Select(selection_);  // drops a selection the edit took away, redraws its highlight
  }
  if (panelsDirty_) RefreshPanels();
}

void EditorController::RefreshPanels() {
  // Cleared before the loop, so a panel that calls back into the editor during its refresh marks
  // the panels again for the next Catchup instead of having its mark wiped.
  panelsDirty_ = false;
  for (const engine::Handle<EditorPanel>& panel : panels) {
    if (panel) panel->Refresh(*this);
  }
}

void EditorController::ReadKeys() {
  const bool control = Held(KeyCode::LeftControl, KeyCode::RightControl);
  const bool shift = Held(KeyCode::LeftShift, KeyCode::RightShift);
  // Control with Shift and Z redoes, as Control with Y does.
  if (control && Input::GetKeyDown(KeyCode::Z)) shift ? Redo() : Undo();
  if (control && Input::GetKeyDown(KeyCode::Y)) Redo();
  if (control && Input::GetKeyDown(KeyCode::S)) Save();
  if (Input::GetKeyDown(KeyCode::Delete)) RemoveSelected();
  if (Input::GetKeyDown(KeyCode::Insert)) AddSegment();
  if (Input::GetKeyDown(KeyCode::PageDown)) SelectNext(1);
  if (Input::GetKeyDown(KeyCode::PageUp)) SelectNext(-1);
  if (Input::GetKeyDown(KeyCode::F5)) Drive(false);
  if (Input::GetKeyDown(KeyCode::F6)) Drive(true);
}

void EditorController::ReadPointer() {
  if (!document_ || !preview) return;
  const engine::Camera* lens = engine::Camera::main();
  if (!lens) return;
  const Vector3 mouse = Input::mousePosition();
  const Vector2 pointer{mouse.x, mouse.y};
  // A running drag owns the pointer until the left button is up, even over a panel, so nothing
  // else can be picked meanwhile. Release only reports the place, as the edits were made along the
  // way.
  if (draggingItem_) {
    if (Input::GetMouseButton(0)) {
      PlaceDraggedItem(pointer);
    } else {
      draggingItem_ = false;
      if (const ItemSpec* item = SelectedItem()) {
        SetStatus(item->tag + " at " +
                  (item->placed ? "(" + editor::FormatNumber(item->position.x) + ", " +
                                      editor::FormatNumber(item->position.z) + ")"
                                : editor::FormatNumber(item->at) + " m"));
      }
    }
    return;
  }
  // A left press with Alt or Shift belongs to EditorCamera, which orbits or pans with it.
  const bool modifier =
      Held(KeyCode::LeftAlt, KeyCode::RightAlt) || Held(KeyCode::LeftShift, KeyCode::RightShift);
  if (!Input::GetMouseButtonDown(0) || modifier || engine::EventSystem::IsPointerOverGameObject()) {
    return;
  }
  const engine::Ray ray = lens->ScreenPointToRay(pointer);
  // The selected item is taken by a press near it; another item near the ray is selected.
  if (selection_.kind == Kind::Item &&
      DistanceToRay(ray, preview->ItemBounds(selection_.chain, selection_.index).center) <
          kItemPickRadius) {
    draggingItem_ = true;
    // A new number for each press gives each drag its own undo key, so two drags of the same item
    // stay two steps.
    ++dragStep_;
    return;
  }
  // Starting at the pick radius means only items closer than that count, and the closest wins: of
  // two at 3 m and 1.5 m from the ray, the second is taken.
  float nearest = kItemPickRadius;
  EditorSelection picked;
  for (int c = 0; c < document_->ChainCount(); ++c) {
    for (int i = 0; i < static_cast<int>(document_->Items(c)->size()); ++i) {
      const float away = DistanceToRay(ray, preview->ItemBounds(c, i).center);
      if (away < nearest) {
        nearest = away;
        picked = {Kind::Item, c, i};
      }
    }
  }
  engine::RaycastHit hit;
  // The road is tried only when no item was near, otherwise the surface under an item would
  // compete with it. A hit on something that is no segment picks nothing.
  if (picked.kind == Kind::None &&
      engine::Physics::Raycast(ray.origin, ray.direction, kRayLength, hit) && hit.collider) {
    if (const auto segment = preview->SegmentOf(hit.collider->gameObject())) {
      picked = {Kind::Segment, segment->chain, segment->segment};
    }
  }
  // A press on empty ground keeps the current selection.
  if (picked.kind != Kind::None) {
    Select(picked);
    SetStatus(Where());
  }
}

void EditorController::PlaceDraggedItem(const Vector2& pointer) {
  const ItemSpec* selected = SelectedItem();
  const engine::Camera* lens = engine::Camera::main();
  if (!selected || !lens) return;
  const engine::Ray ray = lens->ScreenPointToRay(pointer);
  const Vector3 spot = preview->ItemBounds(selection_.chain, selection_.index).center;
  engine::RaycastHit hit;
  // Over empty space there is no hit, so the item slides on a level plane at its present height
  // instead of stopping at the edge of the scenery.
  const Vector3 target = engine::Physics::Raycast(ray.origin, ray.direction, kRayLength, hit)
                             ? hit.point
                             : OnPlane(ray, spot.y);
  // The change is made on a copy, because the document has to receive it through SetItem to record
  // it.
  ItemSpec item = *selected;
  // A placed item moves freely over the ground and keeps its own height. Any other is held to its
  // road as a distance along it and an offset to the side, taken from the road's nearest place to
  // the target.
  if (item.placed) {
    item.position.x = Tenths(target.x);
    item.position.z = Tenths(target.z);
  } else {
    const auto& chains = preview->chains();
    // The preview's roads are indexed by the selection's chain, so one the preview does not have
    // ends the step without an edit.
    if (selection_.chain >= static_cast<int>(chains.size())) return;
    const TrackPlace place =
        NearestPlace(chains[static_cast<std::size_t>(selection_.chain)], target);
    item.at = Tenths(place.at);
    item.offset = Tenths(place.offset);
  }
  // The same key in every frame of the drag lets its many small edits merge into one undo step.
  SetItem(item, "drag " + std::to_string(dragStep_), true);
}

void EditorController::FitViewport() {
  auto* lens = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  if (!lens || !viewArea) return;
  const engine::Rect area = viewArea->worldRect();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // An empty window or panel area would divide by zero or give the camera no picture, so the last
  // viewport stays.
  if (w <= 0.0f || h <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return;
  // Pixels become fractions of the screen: on a width of 1920, an area starting at 480 and 960
  // wide gives 0.25 and 0.5.
  lens->SetRect({area.x / w, area.y / h, area.width / w, area.height / h});
}

// Words a place as ProblemFromText reads it, "chain 2 item 4 (Ring)", and leaves the chain out for
// the main road, 0.
std::string EditorController::Where() const {
  if (selection_.kind == Kind::Segment) {
    return (selection_.chain > 0 ? "chain " + std::to_string(selection_.chain) + " " : "") +
           "segment " + std::to_string(selection_.index);
  }
  if (const ItemSpec* item = SelectedItem()) {
    return (selection_.chain > 0 ? "chain " + std::to_string(selection_.chain) + " " : "") +
           "item " + std::to_string(selection_.index) + " (" + item->tag + ")";
  }
  return "";
}

}  // namespace game
