#pragma once

#include <string>
#include <vector>

#include "editor/ui/EditorController.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

class NumberField;

/// The right panel: the form of what is selected. A segment shows its type and the numbers its
/// type uses; an item its place and extras. The form is rebuilt when the selection or its type
/// changes and otherwise only shows the new values, so a slider being dragged stays.
class SelectionPanel final : public EditorPanel {
 public:
  static SelectionPanel& Create(engine::Transform& canvas, EditorController& editor);

  void Refresh(EditorController& editor) override;

 private:
  struct Shown {
    EditorSelection selection;
    int kind = -1;    // the segment's kind
    std::string tag;  // the item's tag
    bool operator==(const Shown&) const = default;
  };
  Shown ShownFor(EditorController& editor) const;
  void Clear();
  void BuildSegmentForm(EditorController& editor, const SegmentSpec& segment);
  void BuildItemForm(EditorController& editor, const ItemSpec& item);
  void ShowSegment(const SegmentSpec& segment);
  void ShowItem(const ItemSpec& item);

  engine::Handle<EditorController> editor_;
  engine::Handle<engine::Text> title_;
  engine::Handle<engine::GameObject> form_;
  std::vector<engine::Handle<NumberField>> fields_;
  engine::Handle<engine::Button> kindButton_, railsButton_, nitroButton_, laneButton_;
  Shown shown_;
};

}  // namespace game
