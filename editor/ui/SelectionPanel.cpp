/*
 * Shows the form for the selected segment or item or, with neither, for the open level. Refresh
 * takes a snapshot of what decides the form's layout and rebuilds the form when it differs from
 * the last one. It then runs the form's refresh functions on every call, so values keep up with
 * the document even when the widgets stay.
 */
#include "editor/ui/SelectionPanel.h"

#include "editor/ui/EditorWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace game {

namespace {
constexpr float kWidth = 330.0f;
constexpr float kTop = 64.0f;
}  // namespace

SelectionPanel& SelectionPanel::Create(engine::Transform& canvas) {
  engine::Image& panel = editor::PanelAt(canvas, "Selection", {1.0f, 0.0f}, {}, {});
  engine::RectTransform& rect = engine::RectTransform::Require(panel.gameObject());
  // Anchored along the whole right edge, so the height follows the canvas; the offsets place it
  // from 338 to 8 in from that edge.
  rect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetOffsetMin({-8.0f - kWidth, 8.0f});
  rect.SetOffsetMax({-8.0f, -kTop});
  SelectionPanel& self = panel.gameObject().AddComponent<SelectionPanel>();
  self.title_ = editor::TextAt(panel.transform(), "SelectionTitle", "", {0.0f, 1.0f},
                               {12.0f, -8.0f}, {kWidth - 24.0f, 32.0f});
  self.title_->SetBold(true);
  return self;
}

// Looks through both kinds of input field in the current form, and gives false when no form has
// been built.
bool SelectionPanel::typing() const {
  if (!form_) return false;
  for (const NumberField* field : form_->GetComponentsInChildren<NumberField>()) {
    if (field->editing()) return true;
  }
  for (const engine::TextField* field : form_->GetComponentsInChildren<engine::TextField>()) {
    if (field->editing()) return true;
  }
  return false;
}

// Holds just what calls for other widgets. Numbers such as a segment's length are left out on
// purpose: with them in, each edit would destroy the field being used. The selection is included,
// so moving to another segment of the same kind also gives a new form.
SelectionPanel::Shown SelectionPanel::ShownFor(const EditorController& editor) {
  Shown shown;
  shown.selection = editor.selection();
  shown.open = editor.document() != nullptr;
  if (shown.open) shown.mode = editor.document()->level().mode;
  if (const SegmentSpec* segment = editor.SelectedSegment()) {
    shown.kind = static_cast<int>(segment->kind);
  }
  if (const ItemSpec* item = editor.SelectedItem()) {
    shown.tag = item->tag;
    shown.placed = item->placed;
  }
  return shown;
}

void SelectionPanel::Refresh(EditorController& editor) {
  const Shown now = ShownFor(editor);
  const SegmentSpec* segment = editor.SelectedSegment();
  const ItemSpec* item = editor.SelectedItem();
  if (!(now == shown_) || !form_) {
    if (form_) engine::Object::Destroy(form_.get());
    engine::GameObject& form = engine::GameObject::Create("Form");
    form.transform().SetParent(&transform(), false);
    engine::RectTransform::Require(form).StretchToParent();
    form_ = form;
    // The old functions point at widgets of the form just destroyed, so they must go with it. If
    // nothing is open, the list stays empty.
    refresh_.clear();
    shown_ = now;
    if (segment) refresh_ = BuildSegmentForm(form.transform(), editor, segment->kind);
    if (item) refresh_ = BuildItemForm(form.transform(), editor, *item);
    if (!segment && !item && editor.document()) refresh_ = BuildLevelForm(form.transform(), editor);
  }
  // Needed right after a rebuild as well, since new buttons start with empty labels.
  for (const FormRefresh& show : refresh_) show(editor);
  // Chain 0 gets no prefix; segment 5 of chain 2 reads "Road 2, segment 5".
  const std::string road =
      now.selection.chain > 0 ? "Road " + std::to_string(now.selection.chain) + ", " : "";
  if (segment) {
    title_->SetText(road + "segment " + std::to_string(now.selection.index));
  } else if (item) {
    title_->SetText(road + "item " + std::to_string(now.selection.index));
  } else {
    title_->SetText(editor.document() ? "The level" : "");
  }
}

}  // namespace game
