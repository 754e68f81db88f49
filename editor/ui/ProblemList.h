#pragma once

#include <vector>

#include "editor/ui/EditorController.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The strip under the view: every problem the loader has with the level as it stands, each
/// line naming its segment or item; a click selects that one and frames it.
class ProblemList final : public EditorPanel {
 public:
  /// Lines shown at once; more scroll.
  static constexpr int kVisibleLines = 4;

  static ProblemList& Create(engine::Transform& canvas, EditorController& editor);

  void Refresh(EditorController& editor) override;

 private:
  engine::Handle<EditorController> editor_;
  engine::Handle<engine::Text> heading_;
  engine::Handle<engine::RectTransform> content_;
  std::vector<engine::Handle<engine::Button>> lines_;
  std::vector<LevelProblem> shown_;
};

}  // namespace game
