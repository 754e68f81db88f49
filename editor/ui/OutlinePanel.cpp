/*
 * Shows the open level's segments or items as a clickable list down the left side, with tabs, a
 * road selector and action buttons around it. Create builds the fixed widgets, whose presses go to
 * the controller or, for Place, open the item picker. The presses do not update the panel
 * themselves: Refresh reads the controller and writes labels, colours and visibility. Rebuild
 * makes the rows blank, and Refresh gives them their text.
 */
#include "editor/ui/OutlinePanel.h"

#include <cmath>
#include <string>

#include "editor/ui/EditorWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/level/LevelWriter.h"

namespace game {

using engine::Vector2;
using ListKind = EditorController::ListKind;
namespace palette = engine::UiPalette;

namespace {

constexpr float kWidth = 290.0f;
constexpr float kTop = 64.0f;      // below the toolbar
// The road selector starts 46 below the top and is 28 tall, so it ends at 74 and the list begins
// 10 below it.
constexpr float kListTop = 84.0f;  // under the road picker
// Without the selector the list moves up to just below the tabs, which end at 8 + 32 = 40.
constexpr float kListTopOneRoad = 48.0f;
// Clears two rows of action buttons: the upper one starts at 48 and is 34 tall, ending at 82.
constexpr float kListBottom = 92.0f;
constexpr float kRowGap = 2.0f;

std::string Metres(float value) {
  return editor::FormatNumber(value) + " m";
}

// Turn and climb are listed only when they are not zero, so plain segments stay short. A climb
// gets an explicit plus, while a negative one brings its own sign from the number.
std::string SegmentRow(int index, const SegmentSpec& s) {
  std::string text =
      std::to_string(index) + "  " + std::string(SegmentTypeName(s.kind)) + "  " + Metres(s.length);
  if (s.turn != 0.0f) text += "  " + editor::FormatNumber(s.turn) + "°";
  if (s.climb != 0.0f) text += "  " + std::string(s.climb > 0 ? "+" : "") + Metres(s.climb);
  return text;
}

// An item with a free position shows its rounded x and z; the others show their rounded distance
// `at`. Rounding affects the text alone, not the item.
std::string ItemRow(int index, const ItemSpec& item) {
  const std::string where = item.placed
                                ? "(" + editor::FormatNumber(std::round(item.position.x)) + ", " +
                                      editor::FormatNumber(std::round(item.position.z)) + ")"
                                : "at " + Metres(std::round(item.at));
  return std::to_string(index) + "  " + item.tag + "  " + where;
}

}  // namespace

OutlinePanel& OutlinePanel::Create(engine::Transform& canvas, EditorController& editor,
                                   engine::GameObject& itemPicker) {
  engine::Image& panel = editor::PanelAt(canvas, "Outline", {0.0f, 0.0f}, {8.0f, 8.0f}, {});
  engine::RectTransform& rect = engine::RectTransform::Require(panel.gameObject());
  // Anchored to the canvas's left edge and to both its bottom and top, so the panel's height
  // follows the canvas. The offsets then leave 8 at the left and bottom and 64 at the top, and set
  // the width to 290.
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  rect.SetOffsetMin({8.0f, 8.0f});
  rect.SetOffsetMax({8.0f + kWidth, -kTop});
  OutlinePanel& outline = panel.gameObject().AddComponent<OutlinePanel>();
  outline.editor_ = editor;
  engine::Transform& t = panel.transform();
  const engine::Handle<EditorController> e(editor);
  // Two buttons and three gaps of 8 fill the width: (290 - 24) / 2 = 133, and 8 + 133 + 8 + 133 +
  // 8 = 290.
  const float half = (kWidth - 24.0f) * 0.5f;
  outline.segmentsTab_ = editor::ButtonAt(t, "SegmentsTab", "Segments", {0.0f, 1.0f}, {8.0f, -8.0f},
                                          {half, 32.0f}, [e] {
                                            if (e) e->ShowList(ListKind::Segments);
                                          });
  outline.itemsTab_ =
      editor::ButtonAt(t, "ItemsTab", "Items", {1.0f, 1.0f}, {-8.0f, -8.0f}, {half, 32.0f}, [e] {
        if (e) e->ShowList(ListKind::Items);
      });
  // Each press moves to the next road and wraps to the main one: with 3 roads, (2 + 1) % 3 = 0.
  // The remainder needs ChainCount to be at least 1. The label here is a placeholder until Refresh
  // writes the real one.
  outline.chainButton_ = editor::ButtonAt(t, "ChainButton", "Road 0", {0.0f, 1.0f}, {8.0f, -46.0f},
                                          {kWidth - 16.0f, 28.0f}, [e] {
                                            if (!e || !e->document()) return;
                                            const int count = e->document()->ChainCount();
                                            e->SelectChain((e->chain() + 1) % count);
                                          });
  engine::ScrollRect& scroll = engine::UiFactory::CreateScrollView(t, "List", {}, {});
  engine::RectTransform& list = engine::RectTransform::Require(scroll.gameObject());
  list.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  list.SetOffsetMin({8.0f, kListBottom});
  list.SetOffsetMax({-8.0f, -kListTop});
  scroll.SetHorizontal(false);
  outline.content_ = scroll.content();
  outline.list_ = list;
  // clang-format off
  struct Action { const char* name; const char* label; float x, y; void (*run)(EditorController&); };
  // The table is local to Create, so each button copies its `run` pointer below and does not refer
  // back to an entry.
  const Action actions[] = {
      {"AddSegment", "Add", 8, 48, [](EditorController& c) { c.AddSegment(); }},
      {"RemoveSelected", "Remove", 8 + half + 8, 48, [](EditorController& c) { c.RemoveSelected(); }},
      {"MoveUp", "Up", 8, 8, [](EditorController& c) { c.MoveSelected(-1); }},
      {"MoveDown", "Down", 8 + half + 8, 8, [](EditorController& c) { c.MoveSelected(1); }},
  };
  // clang-format on
  for (const Action& a : actions) {
    engine::Button& button = editor::ButtonAt(t, a.name, a.label, {0.0f, 0.0f}, {a.x, a.y},
                                              {half, 34.0f}, [e, run = a.run] {
                                                if (e) run(*e);
                                              });
    // Keeps handles to the three buttons that Refresh shows for segments alone. Remove serves both
    // lists, so it needs none.
    const std::string name = a.name;
    if (name == "AddSegment") outline.addButton_ = button;
    if (name == "MoveUp") outline.upButton_ = button;
    if (name == "MoveDown") outline.downButton_ = button;
  }
  const engine::Handle<engine::GameObject> picker(itemPicker);
  // Sits in the same spot as Add; Refresh shows at most one of the two.
  outline.placeButton_ = editor::ButtonAt(t, "PlaceItem", "Place", {0.0f, 0.0f}, {8.0f, 48.0f},
                                          {half, 34.0f}, [picker] {
                                            if (picker) picker->SetActive(true);
                                          });
  return outline;
}

// Brings the panel in line with the controller. It uses the tab and button handles without testing
// them, so Create must have finished and those widgets must still exist.
void OutlinePanel::Refresh(EditorController& editor) {
  LevelDocument* document = editor.document();
  const bool segments = editor.listKind() == ListKind::Segments;
  const int chain = editor.chain();
  // With no document the count is 0, so the row loop below never reaches the null pointer. With
  // one, the controller's chain must be a road the document has, because the returned pointers are
  // used directly.
  const int count = !document  ? 0
                    : segments ? static_cast<int>(document->Segments(chain)->size())
                               : static_cast<int>(document->Items(chain)->size());
  if (count != static_cast<int>(rows_.size()) || editor.listKind() != shownKind_) {
    Rebuild(editor, count);
  }
  const EditorSelection& selection = editor.selection();
  const auto selectedKind = segments ? EditorSelection::Kind::Segment : EditorSelection::Kind::Item;
  for (int i = 0; i < count; ++i) {
    engine::Button* row = rows_[static_cast<std::size_t>(i)].get();
    if (!row) continue;
    const auto index = static_cast<std::size_t>(i);
    editor::SetLabel(*row, segments ? SegmentRow(i, (*document->Segments(chain))[index])
                                    : ItemRow(i, (*document->Items(chain))[index]));
    const bool picked = selection.kind == selectedKind && selection.index == i;
    editor::SetColor(*row, picked ? palette::kPrimary : palette::kPanelLight);
  }
  editor::SetColor(*segmentsTab_, segments ? palette::kPrimary : palette::kPanelLight);
  editor::SetColor(*itemsTab_, segments ? palette::kPanelLight : palette::kPrimary);
  // No document counts as a single road, which hides the selector and gives its room to the list.
  const int chains = document ? document->ChainCount() : 1;
  chainButton_->gameObject().SetActive(chains > 1);
  if (list_) list_->SetOffsetMax({-8.0f, chains > 1 ? -kListTop : -kListTopOneRoad});
  editor::SetLabel(*chainButton_, chain == 0 ? "Main road (next: click)"
                                             : "Road " + std::to_string(chain) + " (next: click)");
  // Items are placed from the picker and moved in the view; only segments are reordered.
  addButton_->gameObject().SetActive(segments);
  // Placing also needs a document, so with none open the items list shows neither Add nor Place.
  placeButton_->gameObject().SetActive(!segments && document);
  upButton_->gameObject().SetActive(segments);
  downButton_->gameObject().SetActive(segments);
}

// Destroys the old row buttons and makes `rows` new ones, one below the other. The handles in
// rows_ follow list order, so Refresh can find a row by its index.
void OutlinePanel::Rebuild(EditorController& editor, int rows) {
  for (const auto& row : rows_) {
    if (row) engine::Object::Destroy(&row->gameObject());
  }
  rows_.clear();
  shownKind_ = editor.listKind();
  if (!content_) return;
  const bool segments = shownKind_ == ListKind::Segments;
  const float width = kWidth - 24.0f;
  // Sized to hold every row with its gap, so the scroll view can reach the last one.
  content_->SetSizeDelta({width, static_cast<float>(rows) * (editor::kRowHeight + kRowGap)});
  const engine::Handle<EditorController> e(editor);
  for (int i = 0; i < rows; ++i) {
    const EditorSelection pick{
        segments ? EditorSelection::Kind::Segment : EditorSelection::Kind::Item, editor.chain(), i};
    engine::Button& row = editor::ButtonAt(
        content_->transform(), (segments ? "Segment " : "Item ") + std::to_string(i), "",
        {0.0f, 1.0f}, {0.0f, -static_cast<float>(i) * (editor::kRowHeight + kRowGap)},
        {width, editor::kRowHeight}, [e, pick] {
          if (!e) return;
          // FrameSelection takes no argument and works from the selection, so Select has to come
          // first.
          e->Select(pick);
          e->FrameSelection();
        });
    // Rows read as a list, so their text is moved to the left, inset by 10 and not bold.
    if (auto* text = row.GetComponentInChildren<engine::Text>(true)) {
      text->SetAlignment(engine::TextAnchor::MiddleLeft);
      text->SetBold(false);
      engine::RectTransform::Require(text->gameObject()).SetOffsetMin({10.0f, 0.0f});
    }
    rows_.push_back(row);
  }
}

}  // namespace game
