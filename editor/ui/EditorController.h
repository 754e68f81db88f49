#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LevelDocument.h"
#include "editor/ui/PreviewOverlays.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "levelplay/LevelFileRun.h"

namespace engine {
class RectTransform;
}

namespace game {

class EditorCamera;
class EditorController;
class TrackPreview;

/// A panel of the editor that shows the document: told to catch up after every edit, undo,
/// redo, selection or file change.
class EditorPanel : public engine::Component {
 public:
  virtual void Refresh(EditorController& editor) = 0;
  /// A value is being typed here: the keys are the field's, not the editor's shortcuts.
  virtual bool typing() const { return false; }
};

/// The track editor: the open level, what is selected, and every action the panels, the keys
/// and the 3D view ask for. Edits go through the document (one undo step each); the preview
/// and the panels catch up once per frame when the document's revision moves.
class EditorController final : public engine::Component {
 public:
  engine::Handle<TrackPreview> preview;
  engine::Handle<PreviewOverlays> overlays;
  engine::Handle<EditorCamera> camera;
  /// The part of the screen the panels leave to the 3D view.
  engine::Handle<engine::RectTransform> viewArea;
  std::vector<engine::Handle<EditorPanel>> panels;

  /// What the segment list shows.
  enum class ListKind { Segments, Items };

  LevelDocument* document() { return document_ ? &*document_ : nullptr; }
  const LevelDocument* document() const { return document_ ? &*document_ : nullptr; }
  const EditorSelection& selection() const { return selection_; }
  ListKind listKind() const { return listKind_; }
  /// The road the list and new segments and items belong to (0 the main one).
  int chain() const { return chain_; }
  /// The last thing that happened, for the status line ("Saved my_level.json").
  const std::string& status() const { return status_; }

  // Files.
  bool Open(const std::filesystem::path& path);
  /// The file last opened or saved, if it is still there.
  bool OpenLastFile();
  void New(int mode);
  bool Save();

  // Edits and selection.
  void Undo();
  void Redo();
  void Select(EditorSelection selection);
  void ShowList(ListKind kind);
  void SelectChain(int chain);
  /// Steps the selection through the list (PageUp / PageDown, the pad's shoulders).
  void SelectNext(int step);
  void AddSegment();
  void AddItem(const std::string& tag);
  void RemoveSelected();
  void MoveSelected(int step);
  /// `dragging`: a slider moving, merged into one undo step per field.
  void SetSegment(const SegmentSpec& segment, std::string_view field, bool dragging);
  void SetItem(const ItemSpec& item, std::string_view field, bool dragging);
  /// The problem's segment or item, selected and framed.
  void SelectProblem(const LevelProblem& problem);
  void ToggleCentreLine();
  void ToggleCatchers();
  void ToggleRespawns();
  void FrameSelection();
  /// Back to the menu; with unsaved changes only on the second press.
  void LeaveToMenu();
  /// Saves the level and drives it in the gameplay scene, by the player or the autopilot;
  /// the run comes back here at its end or on Escape (see ShowRun).
  void Drive(bool autopilot);
  /// What a run from the editor came back with: its time, which can set the level's times.
  void ShowRun(const LevelFileRunResult& run);
  /// The seconds of the last finished run, if it can set the level's times.
  std::optional<float> finishedRun() const { return finishedRun_; }
  /// The time limit (1.5 times) and the author time from the last finished run.
  void SetTimesFromRun();

  /// The selected segment or item as the document holds it, if any.
  const SegmentSpec* SelectedSegment() const;
  const ItemSpec* SelectedItem() const;

  void Update() override;
  void LateUpdate() override;

 private:
  void SetStatus(std::string status);
  void Catchup();
  void RefreshPanels();
  void ReadKeys();
  void ReadPointer();
  void PlaceDraggedItem(const engine::Vector2& pointer);
  void FitViewport();
  void LookAlongTheStart();
  std::string Where() const;

  std::optional<LevelDocument> document_;
  EditorSelection selection_;
  ListKind listKind_ = ListKind::Segments;
  int chain_ = 0;
  std::string status_;
  std::uint64_t shownRevision_ = UINT64_MAX;
  bool panelsDirty_ = true;
  bool draggingItem_ = false;
  int dragStep_ = 0;          // names the undo step of one drag
  bool leaveWarned_ = false;  // the first Menu press with unsaved changes only warns
  std::optional<float> finishedRun_;
};

}  // namespace game
