#pragma once

#include "editor/ui/EditorController.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The strip along the top: files, undo and redo, the overlays, driving the level, back to the
/// menu; and under it the level's name and what just happened.
class EditorToolbar final : public EditorPanel {
 public:
  /// `openPanel` is shown by the Open button.
  static EditorToolbar& Create(engine::Transform& canvas, EditorController& editor,
                               engine::GameObject& openPanel);

  void Refresh(EditorController& editor) override;

 private:
  engine::Handle<engine::Button> save_, undo_, redo_, line_, catchers_, respawns_, drive_,
      autopilot_, times_;
  engine::Handle<engine::Text> title_, status_;
};

}  // namespace game
