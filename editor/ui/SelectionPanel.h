#pragma once

#include <string>
#include <vector>

#include "editor/ui/EditorController.h"
#include "editor/ui/EditorForms.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The right panel: the form of what is selected (EditorForms.h). The form is built again when
/// the selection or its type changes and otherwise only shows the new values, so a slider being
/// dragged stays under the pointer.
class SelectionPanel final : public EditorPanel {
 public:
  static SelectionPanel& Create(engine::Transform& canvas);

  void Refresh(EditorController& editor) override;
  bool typing() const override;

 private:
  struct Shown {
    EditorSelection selection;
    int kind = -1;    // the segment's kind
    std::string tag;  // the item's tag
    bool placed = false;
    bool open = false;  // a level is open
    int mode = -1;      // the open level's mode (a race adds its settings)
    bool operator==(const Shown&) const = default;
  };
  static Shown ShownFor(const EditorController& editor);

  engine::Handle<engine::Text> title_;
  engine::Handle<engine::GameObject> form_;
  std::vector<FormRefresh> refresh_;
  Shown shown_;
};

}  // namespace game
