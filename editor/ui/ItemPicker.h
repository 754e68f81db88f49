#pragma once

#include "editor/ui/EditorController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The popup that places an item: one button per tag of the item registry, named by its label;
/// the item lands on the road near the selection, ready to be dragged. Hidden until the items
/// list's Place button opens it.
engine::GameObject& BuildItemPicker(engine::Transform& canvas, EditorController& editor);

}  // namespace game
