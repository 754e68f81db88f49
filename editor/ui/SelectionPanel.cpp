#include "editor/ui/SelectionPanel.h"

#include <array>
#include <functional>

#include "editor/ui/EditorWidgets.h"
#include "editor/ui/NumberField.h"
#include "engine/core/GameObject.h"
#include "engine/storage/NumberRange.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/level/LevelRanges.h"
#include "scenes/level/LevelWriter.h"

namespace game {

using engine::Vector2;
using Kind = EditorSelection::Kind;

namespace {

constexpr float kWidth = 330.0f;
constexpr float kTop = 64.0f;
constexpr float kFieldTop = 96.0f;
constexpr float kFieldStep = editor::kRowHeight + 6.0f;
constexpr int kKindCount = static_cast<int>(SegmentKind::Fork) + 1;

constexpr unsigned Bit(SegmentKind kind) {
  return 1u << static_cast<unsigned>(kind);
}
constexpr unsigned kAllKinds = (1u << kKindCount) - 1;
constexpr unsigned kTurning =
    Bit(SegmentKind::Curve) | Bit(SegmentKind::Bank) | Bit(SegmentKind::Spiral);
constexpr unsigned kClimbing = Bit(SegmentKind::Straight) | Bit(SegmentKind::Ramp) |
                               Bit(SegmentKind::Gap) | Bit(SegmentKind::Curve) |
                               Bit(SegmentKind::Spiral) | Bit(SegmentKind::Kicker) |
                               Bit(SegmentKind::Stairs);
constexpr unsigned kRoad = kAllKinds & ~Bit(SegmentKind::Gap);

/// A number of a segment, the kinds that use it, and the slider's span (typed values may go
/// as far as the file allows).
struct SegmentNumber {
  const char* key;
  const char* label;
  float sliderMin, sliderMax;
  unsigned kinds;
  float (*get)(const SegmentSpec&);
  void (*set)(SegmentSpec&, float);
};

// clang-format off
const std::array<SegmentNumber, 9> kSegmentNumbers{{
    {"length", "Length", 2, 400, kAllKinds,
     [](const SegmentSpec& s) { return s.length; }, [](SegmentSpec& s, float v) { s.length = v; }},
    {"turn", "Turn", -180, 180, kTurning,
     [](const SegmentSpec& s) { return s.turn; }, [](SegmentSpec& s, float v) { s.turn = v; }},
    {"climb", "Climb", -40, 40, kClimbing,
     [](const SegmentSpec& s) { return s.climb; }, [](SegmentSpec& s, float v) { s.climb = v; }},
    {"bank", "Bank", -70, 70, Bit(SegmentKind::Bank),
     [](const SegmentSpec& s) { return s.bank; }, [](SegmentSpec& s, float v) { s.bank = v; }},
    {"width", "Width", 0, 40, kRoad,
     [](const SegmentSpec& s) { return s.width; }, [](SegmentSpec& s, float v) { s.width = v; }},
    {"wall", "Wall", 1, 10, Bit(SegmentKind::HalfPipe),
     [](const SegmentSpec& s) { return s.wall; }, [](SegmentSpec& s, float v) { s.wall = v; }},
    {"steps", "Steps", 1, 8, Bit(SegmentKind::Stairs),
     [](const SegmentSpec& s) { return static_cast<float>(s.steps); },
     [](SegmentSpec& s, float v) { s.steps = static_cast<int>(v); }},
    {"apart", "Apart", 0, 60, Bit(SegmentKind::Fork),
     [](const SegmentSpec& s) { return s.apart; }, [](SegmentSpec& s, float v) { s.apart = v; }},
    {"speed", "Autopilot", 0, 200, kAllKinds,
     [](const SegmentSpec& s) { return s.speed; }, [](SegmentSpec& s, float v) { s.speed = v; }},
}};
// clang-format on

/// A number of an item along its road or in the world.
struct ItemNumber {
  const char* key;
  const char* label;
  float sliderMin, sliderMax;
  bool placed;  // for items standing in the world, not along a road
  float (*get)(const ItemSpec&);
  void (*set)(ItemSpec&, float);
};

// clang-format off
const std::array<ItemNumber, 7> kItemNumbers{{
    {"at", "At", 0, 1500, false,
     [](const ItemSpec& i) { return i.at; }, [](ItemSpec& i, float v) { i.at = v; }},
    {"offset", "Offset", -20, 20, false,
     [](const ItemSpec& i) { return i.offset; }, [](ItemSpec& i, float v) { i.offset = v; }},
    {"height", "Height", -5, 30, false,
     [](const ItemSpec& i) { return i.height; }, [](ItemSpec& i, float v) { i.height = v; }},
    {"pos", "X", -1000, 1000, true,
     [](const ItemSpec& i) { return i.position.x; }, [](ItemSpec& i, float v) { i.position.x = v; }},
    {"posz", "Z", -1000, 1000, true,
     [](const ItemSpec& i) { return i.position.z; }, [](ItemSpec& i, float v) { i.position.z = v; }},
    {"posy", "Height", 0, 30, true,
     [](const ItemSpec& i) { return i.position.y; }, [](ItemSpec& i, float v) { i.position.y = v; }},
    {"heading", "Heading", -180, 180, true,
     [](const ItemSpec& i) { return i.heading; }, [](ItemSpec& i, float v) { i.heading = v; }},
}};
// clang-format on

NumberSpec SpecOf(const char* key, const char* label, float sliderMin, float sliderMax,
                  std::span<const engine::NumberRange> table, const char* rangeKey) {
  NumberSpec spec{key, label, sliderMin, sliderMax, sliderMin, sliderMax, false};
  if (const engine::NumberRange* range = engine::FindRange(table, rangeKey)) {
    spec.min = static_cast<float>(range->min);
    spec.max = static_cast<float>(range->max);
    spec.whole = range->integer;
  }
  return spec;
}

const char* RailsLabel(int rails) {
  return rails < 0 ? "Rails: level's" : rails == 1 ? "Rails: on" : "Rails: off";
}

}  // namespace

SelectionPanel& SelectionPanel::Create(engine::Transform& canvas, EditorController& editor) {
  engine::Image& panel = editor::PanelAt(canvas, "Selection", {1.0f, 0.0f}, {}, {});
  engine::RectTransform& rect = engine::RectTransform::Require(panel.gameObject());
  rect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetOffsetMin({-8.0f - kWidth, 8.0f});
  rect.SetOffsetMax({-8.0f, -kTop});
  SelectionPanel& self = panel.gameObject().AddComponent<SelectionPanel>();
  self.editor_ = editor;
  self.title_ = editor::TextAt(panel.transform(), "SelectionTitle", "", {0.0f, 1.0f},
                               {12.0f, -8.0f}, {kWidth - 24.0f, 32.0f});
  self.title_->SetBold(true);
  return self;
}

SelectionPanel::Shown SelectionPanel::ShownFor(EditorController& editor) const {
  Shown shown;
  shown.selection = editor.selection();
  if (const SegmentSpec* segment = editor.SelectedSegment()) {
    shown.kind = static_cast<int>(segment->kind);
  }
  if (const ItemSpec* item = editor.SelectedItem()) shown.tag = item->tag;
  return shown;
}

void SelectionPanel::Refresh(EditorController& editor) {
  const Shown now = ShownFor(editor);
  const SegmentSpec* segment = editor.SelectedSegment();
  const ItemSpec* item = editor.SelectedItem();
  if (!(now == shown_) || !form_) {
    Clear();
    shown_ = now;
    if (segment) BuildSegmentForm(editor, *segment);
    if (item) BuildItemForm(editor, *item);
  }
  const std::string road =
      now.selection.chain > 0 ? "Road " + std::to_string(now.selection.chain) + ", " : "";
  if (segment) {
    title_->SetText(road + "segment " + std::to_string(now.selection.index));
    ShowSegment(*segment);
  } else if (item) {
    title_->SetText(road + "item " + std::to_string(now.selection.index) + ": " + item->tag);
    ShowItem(*item);
  } else {
    title_->SetText(editor.document() ? "Click a segment or an item" : "");
  }
}

void SelectionPanel::Clear() {
  if (form_) engine::Object::Destroy(form_.get());
  engine::GameObject& form = engine::GameObject::Create("Form");
  form.transform().SetParent(&transform(), false);
  engine::RectTransform::Require(form).StretchToParent();
  form_ = form;
  fields_.clear();
  kindButton_ = railsButton_ = nitroButton_ = laneButton_ = nullptr;
}

void SelectionPanel::BuildSegmentForm(EditorController& editor, const SegmentSpec& segment) {
  engine::Transform& t = form_->transform();
  const engine::Handle<EditorController> e(editor);
  const float width = kWidth - 24.0f;
  // The type: the next one on each press.
  kindButton_ =
      editor::ButtonAt(t, "SegmentKind", "", {0.0f, 1.0f}, {12.0f, -48.0f}, {width, 34.0f}, [e] {
        const SegmentSpec* s = e ? e->SelectedSegment() : nullptr;
        if (!s) return;
        SegmentSpec next = *s;
        next.kind = static_cast<SegmentKind>((static_cast<int>(s->kind) + 1) % kKindCount);
        e->SetSegment(next, "kind", false);
      });
  float y = -kFieldTop;
  const unsigned bit = Bit(segment.kind);
  for (const SegmentNumber& n : kSegmentNumbers) {
    if ((n.kinds & bit) == 0) continue;
    NumberField& field = NumberField::Create(
        t, SpecOf(n.key, n.label, n.sliderMin, n.sliderMax, SegmentNumbers(), n.key), {12.0f, y},
        width);
    field.onChange = [e, set = n.set, key = n.key](float value, bool dragging) {
      const SegmentSpec* s = e ? e->SelectedSegment() : nullptr;
      if (!s) return;
      SegmentSpec next = *s;
      set(next, value);
      e->SetSegment(next, key, dragging);
    };
    fields_.push_back(field);
    y -= kFieldStep;
  }
  const float half = (width - 8.0f) * 0.5f;
  railsButton_ =
      editor::ButtonAt(t, "SegmentRails", "", {0.0f, 1.0f}, {12.0f, y - 4.0f}, {half, 32.0f}, [e] {
        const SegmentSpec* s = e ? e->SelectedSegment() : nullptr;
        if (!s) return;
        SegmentSpec next = *s;
        next.rails = s->rails < 0 ? 1 : s->rails == 1 ? 0 : -1;
        e->SetSegment(next, "rails", false);
      });
  nitroButton_ = editor::ButtonAt(t, "SegmentNitro", "", {0.0f, 1.0f},
                                  {12.0f + half + 8.0f, y - 4.0f}, {half, 32.0f}, [e] {
                                    const SegmentSpec* s = e ? e->SelectedSegment() : nullptr;
                                    if (!s) return;
                                    SegmentSpec next = *s;
                                    next.nitro = !s->nitro;
                                    e->SetSegment(next, "nitro", false);
                                  });
  if (segment.kind == SegmentKind::Fork) {
    laneButton_ = editor::ButtonAt(t, "SegmentLane", "", {0.0f, 1.0f}, {12.0f, y - 42.0f},
                                   {width, 32.0f}, [e] {
                                     const SegmentSpec* s = e ? e->SelectedSegment() : nullptr;
                                     if (!s) return;
                                     SegmentSpec next = *s;
                                     next.take = -s->take;
                                     e->SetSegment(next, "take", false);
                                   });
  }
  editor::TextAt(t, "SegmentHint", "Width or autopilot 0: the level's own", {0.0f, 0.0f},
                 {12.0f, 8.0f}, {width, 24.0f}, engine::TextAnchor::MiddleLeft,
                 engine::UiPalette::kTextMuted)
      .SetFontSize(14);
}

void SelectionPanel::ShowSegment(const SegmentSpec& segment) {
  for (const auto& field : fields_) {
    if (!field) continue;
    for (const SegmentNumber& n : kSegmentNumbers) {
      if (field->spec().key == n.key && !field->editing()) field->Show(n.get(segment));
    }
  }
  if (kindButton_) {
    editor::SetLabel(*kindButton_,
                     "Type: " + std::string(SegmentTypeName(segment.kind)) + "  (click: next)");
  }
  if (railsButton_) editor::SetLabel(*railsButton_, RailsLabel(segment.rails));
  if (nitroButton_) editor::SetLabel(*nitroButton_, segment.nitro ? "Nitro: on" : "Nitro: off");
  if (laneButton_) {
    editor::SetLabel(*laneButton_,
                     segment.take < 0 ? "Autopilot lane: left" : "Autopilot lane: right");
  }
}

void SelectionPanel::BuildItemForm(EditorController& editor, const ItemSpec& item) {
  engine::Transform& t = form_->transform();
  const engine::Handle<EditorController> e(editor);
  const float width = kWidth - 24.0f;
  float y = -kFieldTop + 40.0f;
  for (const ItemNumber& n : kItemNumbers) {
    if (n.placed != item.placed) continue;
    const char* rangeKey = std::string_view(n.key).starts_with("pos") ? "pos" : n.key;
    NumberField& field = NumberField::Create(
        t, SpecOf(n.key, n.label, n.sliderMin, n.sliderMax, ItemNumbers(), rangeKey), {12.0f, y},
        width);
    field.onChange = [e, set = n.set, key = n.key](float value, bool dragging) {
      const ItemSpec* i = e ? e->SelectedItem() : nullptr;
      if (!i) return;
      ItemSpec next = *i;
      set(next, value);
      e->SetItem(next, key, dragging);
    };
    fields_.push_back(field);
    y -= kFieldStep;
  }
  editor::TextAt(t, "ItemHint", "Drag the item in the view to move it", {0.0f, 0.0f}, {12.0f, 8.0f},
                 {width, 24.0f}, engine::TextAnchor::MiddleLeft, engine::UiPalette::kTextMuted)
      .SetFontSize(14);
}

void SelectionPanel::ShowItem(const ItemSpec& item) {
  for (const auto& field : fields_) {
    if (!field) continue;
    for (const ItemNumber& n : kItemNumbers) {
      if (field->spec().key == n.key && !field->editing()) field->Show(n.get(item));
    }
  }
}

}  // namespace game
