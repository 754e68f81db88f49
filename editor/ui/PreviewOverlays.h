#pragma once

#include <memory>
#include <optional>

#include "editor/ui/TrackPreview.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
}

namespace game {

/// What the editor has picked: a segment, or an item of a chain.
struct EditorSelection {
  enum class Kind { None, Segment, Item } kind = Kind::None;
  int chain = 0;
  int index = 0;
  friend bool operator==(const EditorSelection&, const EditorSelection&) = default;
};

/// Drawing over the preview: the line the autopilot drives, the fall catchers, the respawn
/// volumes (each shown on request), a race's start grid and finish, and the selection's highlight.
class PreviewOverlays final : public engine::Component {
 public:
  bool showCentreLine = false;
  bool showCatchers = false;
  bool showRespawns = false;

  /// Rebuilds every overlay from what the preview shows now.
  void Refresh(const TrackPreview& preview, const EditorSelection& selection);
  /// Shows or hides the overlays as the flags say.
  void ApplyVisibility();

 private:
  void BuildCentreLine(const TrackPreview& preview);
  void BuildVolumes(const TrackPreview& preview);
  void BuildRaceGrid(const TrackPreview& preview);
  void BuildSelection(const TrackPreview& preview, const EditorSelection& selection);

  engine::Handle<engine::GameObject> centreLine_, catchers_, respawns_, raceGrid_, selection_;
  struct Materials {
    std::shared_ptr<engine::Material> line, catcher, respawn, highlight, opponent, player;
  } materials_;
};

}  // namespace game
