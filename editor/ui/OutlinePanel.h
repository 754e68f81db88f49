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

/// The left panel: the road's segments or its items, one row each (click to select), with the
/// buttons that add, remove and reorder them and, on the free map, the road picker.
class OutlinePanel final : public EditorPanel {
 public:
  /// `itemPicker` is opened by the Place button of the items list.
  static OutlinePanel& Create(engine::Transform& canvas, EditorController& editor,
                              engine::GameObject& itemPicker);

  void Refresh(EditorController& editor) override;

 private:
  void Rebuild(EditorController& editor, int rows);

  engine::Handle<EditorController> editor_;
  engine::Handle<engine::RectTransform> content_, list_;
  engine::Handle<engine::Button> segmentsTab_, itemsTab_, chainButton_, upButton_, downButton_,
      addButton_, placeButton_;
  std::vector<engine::Handle<engine::Button>> rows_;
  EditorController::ListKind shownKind_ = EditorController::ListKind::Segments;
};

}  // namespace game
