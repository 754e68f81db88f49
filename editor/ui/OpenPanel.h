#pragma once

#include "editor/ui/EditorController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The popup that starts the work: a new level from each mode's template, one of the player's
/// levels, or a copy of a shipped one. Each opening lists the player's folder afresh.
class OpenPanel final : public engine::Component {
 public:
  static OpenPanel& Create(engine::Transform& canvas, EditorController& editor);

  void OnEnable() override;

 private:
  void ListLevels();

  engine::Handle<EditorController> editor_;
  engine::Handle<engine::RectTransform> mine_, shipped_;
};

}  // namespace game
