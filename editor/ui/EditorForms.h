#pragma once

#include <functional>
#include <span>
#include <vector>

#include "editor/ui/EditorController.h"
#include "editor/ui/NumberField.h"
#include "engine/math/Vector2.h"
#include "engine/storage/NumberRange.h"

namespace engine {
class Transform;
}

namespace game {

/// Puts a form's widgets back on the selection's values after an edit, undo or redo.
using FormRefresh = std::function<void(const EditorController&)>;

/// The fields of a segment of `kind`: its type, the numbers that type uses, rails and nitro.
std::vector<FormRefresh> BuildSegmentForm(engine::Transform& form, EditorController& editor,
                                          SegmentKind kind);
/// The level's own settings, shown while nothing is selected: title, time limit, road width, look,
/// world below, rails, the author time, and a race level's settings.
std::vector<FormRefresh> BuildLevelForm(engine::Transform& form, EditorController& editor);
/// A race level's settings below the level's own, from `top`: finish, the player's grid place,
/// the chase camera, and one opponent at a time (its grid place and racing line).
std::vector<FormRefresh> BuildRaceForm(engine::Transform& form, EditorController& editor,
                                       float top);
/// The fields of an item: its tag, its place, and a field for each extra its kind allows.
std::vector<FormRefresh> BuildItemForm(engine::Transform& form, EditorController& editor,
                                       const ItemSpec& item);

namespace editor {

inline constexpr float kFormWidth = 306.0f;
inline constexpr float kFormLeft = 12.0f;
inline constexpr float kFormTop = 48.0f;
inline constexpr float kFieldStep = 36.0f;

/// A field's spec: the slider's span, and what a typed value is held to (the range of `key` in
/// `table` when it has one).
NumberSpec FieldSpec(std::string key, std::string label, float sliderMin, float sliderMax,
                     std::span<const engine::NumberRange> table, std::string_view rangeKey);

}  // namespace editor
}  // namespace game
