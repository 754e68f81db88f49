/*
 * Builds the hidden panel where the player rebinds the controls, with one row for each action from
 * PlayerActionList and a status line below. The code here makes and places the widgets, while
 * ControlsPanel receives them and does the work. Buttons reach it through a handle that they test
 * first, so a press after the component is gone does nothing. A cell passes its action index and
 * slot number, so the rows have to be stored in the order of the action list.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/ControlsPanel.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/widgets/MenuSceneWidgets.h"
#include "vehicles/PlayerActions.h"

namespace game::menu {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
namespace palette = engine::UiPalette;

constexpr float kRowTop = -126.0f;
constexpr float kRowStep = 40.0f;
// Slot numbers index both this table and kSlotNames. If kSlotCount grows, each needs a new entry:
// a missing x would be 0 and a missing name a null pointer.
constexpr float kSlotX[ControlsPanel::kSlotCount] = {300.0f, 460.0f, 640.0f, 800.0f};
constexpr Vector2 kSlotSize{150.0f, 34.0f};
constexpr const char* kSlotNames[ControlsPanel::kSlotCount] = {"key1", "key2", "pad1", "pad2"};

}  // namespace

GameObject& BuildControlsPanel(engine::Transform& canvas) {
  engine::Image& box = Popup(canvas, "ControlsPanel", {1160.0f, 600.0f});
  // Popup returns the inner box. Its parent is the object that gets shown and hidden, so the
  // component is added there.
  GameObject& panel = box.transform().parent()->gameObject();
  engine::Transform& b = box.transform();
  auto& controls = panel.AddComponent<ControlsPanel>();
  const Handle<ControlsPanel> c(controls);
  Label(b, "ControlsTitle", "CONTROLS", 44, {0.5f, 1.0f}, {0.0f, -14.0f}, {600.0f, 50.0f},
        palette::kText, true);
  Label(b, "ControlsNote", "The pad's triggers and left stick drive and steer as well", 20,
        {0.5f, 1.0f}, {0.0f, -62.0f}, {900.0f, 26.0f}, palette::kTextMuted);
  const auto header = [&b](const char* name, const char* text, float x, float width) {
    Label(b, name, text, 22, {0.0f, 1.0f}, {x, -94.0f}, {width, 28.0f}, palette::kTextMuted, true);
  };
  header("ControlsActionHeader", "ACTION", 40.0f, 240.0f);
  // A header runs from the left edge of its first column to the right edge of its second: 460 +
  // 150 - 300 = 310.
  header("ControlsKeysHeader", "KEYS", kSlotX[0], kSlotX[1] + kSlotSize.x - kSlotX[0]);
  header("ControlsPadHeader", "PAD", kSlotX[2], kSlotX[3] + kSlotSize.x - kSlotX[2]);

  const std::vector<engine::BindableAction> actions = PlayerActionList();
  for (std::size_t a = 0; a < actions.size(); ++a) {
    const engine::BindableAction& action = actions[a];
    // Rows go down from the top: row 0 is at -126, row 3 at -246. Nothing scrolls, so a longer
    // action list grows towards the status line.
    const float y = kRowTop - kRowStep * static_cast<float>(a);
    Label(b, "Action_" + action.id, action.label, 24, {0.0f, 1.0f}, {40.0f, y},
          {250.0f, kSlotSize.y}, palette::kText, true)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    ControlsPanel::Row row;
    for (std::size_t slot = 0; slot < ControlsPanel::kSlotCount; ++slot) {
      engine::Button& cell =
          ActionButton(b, "Bind_" + action.id + "_" + kSlotNames[slot], "-", {0.0f, 1.0f},
                       {kSlotX[slot], y}, kSlotSize, palette::kPanelLight, [c, a, slot] {
                         if (c) c->Pick(a, slot);
                       });
      // A fixed action still gets its four cells, so its bindings have somewhere to show, but they
      // cannot be pressed.
      cell.SetInteractable(!action.fixed);
      row.slots[slot] = cell.GetComponentInChildren<engine::Text>(true);
      if (row.slots[slot]) row.slots[slot]->SetFontSize(22);
    }
    row.conflict = Label(b, "Conflict_" + action.id, "", 20, {0.0f, 1.0f}, {970.0f, y},
                         {180.0f, kSlotSize.y}, palette::kNegative, true);
    row.conflict->SetAlignment(engine::TextAnchor::MiddleLeft);
    controls.rows.push_back(row);
  }

  controls.status = Label(b, "ControlsStatus", "", 24, {0.5f, 0.0f}, {0.0f, 76.0f},
                          {1100.0f, 32.0f}, palette::kAccent, true);
  ActionButton(b, "ControlsReset", "Reset to defaults", {0.0f, 0.0f}, {40.0f, 12.0f},
               {320.0f, 56.0f}, palette::kPanelLight, [c] {
                 if (c) c->ResetToDefaults();
               });
  engine::FocusScope::MarkCancel(ActionButton(b, "ControlsBack", "Back", {1.0f, 0.0f},
                                              {-40.0f, 12.0f}, {220.0f, 56.0f}, palette::kPrimary,
                                              [c] {
                                                if (c) c->Back();
                                              }));
  // Last, so its scope is the top one while a pick waits.
  engine::RectTransform& picking = engine::UiFactory::CreateRect(b, "ControlsPicking", {});
  picking.StretchToParent();
  picking.gameObject().AddComponent<engine::FocusScope>();
  // Centred in the 1160-wide box, this covers 460 to 700 and so fits between Reset, which ends at
  // 360, and Back, which starts at 900.
  ActionButton(picking.transform(), "ControlsClear", "Clear slot", {0.5f, 0.0f}, {0.0f, 12.0f},
               {240.0f, 56.0f}, palette::kNegative, [c] {
                 if (c) c->ClearPicked();
               });
  controls.whilePicking = picking.gameObject();
  panel.SetActive(false);
  return panel;
}

}  // namespace game::menu
