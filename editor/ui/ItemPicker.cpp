/*
 * Builds the item popup once from the item registry: a grid of buttons, each passing its tag to
 * the editor's AddItem and then hiding the popup. The function returns the popup inactive, and the
 * caller decides when to show it.
 */
#include "editor/ui/ItemPicker.h"

#include <string>

#include "editor/ui/EditorWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levelplay/ItemRegistry.h"

namespace game {

using engine::Vector2;

namespace {
constexpr int kColumns = 4;
constexpr Vector2 kCell{196.0f, 40.0f};
constexpr float kGap = 6.0f;
}  // namespace

engine::GameObject& BuildItemPicker(engine::Transform& canvas, EditorController& editor) {
  const auto kinds = ItemKinds();
  // Rounds up so a partly filled last row still gets its height: 9 kinds give (9 + 3) / 4 = 3
  // rows.
  const int rows = (static_cast<int>(kinds.size()) + kColumns - 1) / kColumns;
  const Vector2 size{kColumns * (kCell.x + kGap) + 24.0f,
                     static_cast<float>(rows) * (kCell.y + kGap) + 120.0f};
  engine::Transform& t = editor::PopupAt(canvas, "ItemPicker", size, "Place an item");
  // PopupAt hands back an inner transform; its parent is the object to show and hide.
  engine::GameObject& popup = t.parent()->gameObject();
  // The buttons can outlive this call, so they keep handles and test them at each press.
  const engine::Handle<EditorController> e(editor);
  const engine::Handle<engine::GameObject> me(popup);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const int column = static_cast<int>(k) % kColumns;
    const int row = static_cast<int>(k) / kColumns;
    const std::string tag(kinds[k].tag);
    engine::Button& cell =
        editor::ButtonAt(t, "Place " + tag, std::string(kinds[k].label), {0.0f, 1.0f},
                         {12.0f + static_cast<float>(column) * (kCell.x + kGap),
                          -56.0f - static_cast<float>(row) * (kCell.y + kGap)},
                         kCell, [e, me, tag] {
                           if (e) e->AddItem(tag);
                           if (me) me->SetActive(false);
                         });
    cell.GetComponentInChildren<engine::Text>(true)->SetFontSize(15);
  }
  popup.SetActive(false);
  return popup;
}

}  // namespace game
