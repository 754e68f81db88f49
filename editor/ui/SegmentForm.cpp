/*
 * Builds the form for the selected segment, with just the numbers that its kind uses. Tables
 * describe the number fields and the toggle buttons, and each change follows one path: look up the
 * selected segment, copy it, alter the copy and give it to SetSegment. The returned refresh
 * functions read the selection anew on each call. The layout is fixed for the kind it was built
 * with, so a change of kind needs a new form. FieldSpec, at the end, also serves the race form.
 */
#include <array>
#include <string>

#include "editor/ui/EditorForms.h"
#include "editor/ui/EditorWidgets.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/level/LevelRanges.h"
#include "scenes/level/LevelWriter.h"

namespace game {

namespace {

// Counts on Fork being the last kind. A kind added after it would be left out of the type button's
// cycle and of kAllKinds.
constexpr int kKindCount = static_cast<int>(SegmentKind::Fork) + 1;

// One bit per kind, so that a set of kinds fits in an unsigned and is tested with a single `&`.
constexpr unsigned Bit(SegmentKind kind) {
  return 1u << static_cast<unsigned>(kind);
}
// Sets the lowest kKindCount bits: a count of 3 would give 8 - 1 = 7, binary 111.
constexpr unsigned kAllKinds = (1u << kKindCount) - 1;
constexpr unsigned kTurning =
    Bit(SegmentKind::Curve) | Bit(SegmentKind::Bank) | Bit(SegmentKind::Spiral);
constexpr unsigned kClimbing = Bit(SegmentKind::Straight) | Bit(SegmentKind::Ramp) |
                               Bit(SegmentKind::Gap) | Bit(SegmentKind::Curve) |
                               Bit(SegmentKind::Spiral) | Bit(SegmentKind::Kicker) |
                               Bit(SegmentKind::Stairs);
// All kinds with the Gap bit cleared, which is why a gap gets no width field.
constexpr unsigned kRoad = kAllKinds & ~Bit(SegmentKind::Gap);

/// A number of a segment, the kinds that use it, and the slider's span (typed values may go
/// as far as the file allows).
struct SegmentNumber {
  // Used three ways: as the field's name, to look up its range in SegmentNumbers() and as the key
  // given to SetSegment.
  const char* key;
  const char* label;
  float sliderMin, sliderMax;
  unsigned kinds;
  // Plain function pointers that pass everything as float, so the whole number `steps` fits the
  // same table. Its setter drops the fraction: 3.9 becomes 3.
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

/// A button that changes the selected segment one way on each press, labelled by its state.
struct SegmentToggle {
  const char* name;
  void (*press)(SegmentSpec&);
  std::string (*label)(const SegmentSpec&);
};

// clang-format off
const SegmentToggle kKindToggle{"SegmentKind",
    [](SegmentSpec& s) { s.kind = static_cast<SegmentKind>((static_cast<int>(s.kind) + 1) % kKindCount); },
    [](const SegmentSpec& s) { return "Type: " + std::string(SegmentTypeName(s.kind)) + "  >"; }};
// Three states in a ring: -1 (the level's choice) goes to 1 (on), then 0 (off), then back to -1.
const SegmentToggle kRailsToggle{"SegmentRails",
    [](SegmentSpec& s) { s.rails = s.rails < 0 ? 1 : s.rails == 1 ? 0 : -1; },
    [](const SegmentSpec& s) {
      return std::string(s.rails < 0 ? "Rails: level's" : s.rails == 1 ? "Rails: on" : "Rails: off");
    }};
const SegmentToggle kNitroToggle{"SegmentNitro",
    [](SegmentSpec& s) { s.nitro = !s.nitro; },
    [](const SegmentSpec& s) { return std::string(s.nitro ? "Nitro: on" : "Nitro: off"); }};
// The lane is the sign of `take`, so a press just flips it: -1, left, becomes 1, right.
const SegmentToggle kLaneToggle{"SegmentLane",
    [](SegmentSpec& s) { s.take = -s.take; },
    [](const SegmentSpec& s) {
      return std::string(s.take < 0 ? "Autopilot lane: left" : "Autopilot lane: right");
    }};
// clang-format on

FormRefresh Toggle(engine::Transform& form, EditorController& editor, const SegmentToggle& toggle,
                   engine::Vector2 at, float width) {
  // A handle rather than a reference, so that a press can tell when the editor is gone.
  const engine::Handle<EditorController> e(editor);
  const engine::Handle<engine::Button> button = editor::ButtonAt(
      form, toggle.name, "", {0.0f, 1.0f}, at, {width, 32.0f}, [e, press = toggle.press] {
        // Looked up at the press, not when the button is built, since the selection or the
        // segment's numbers may have changed in between.
        const SegmentSpec* s = e ? e->SelectedSegment() : nullptr;
        if (!s) return;
        SegmentSpec next = *s;
        press(next);
        // The last argument is where the number fields pass `dragging`; a press is a single
        // finished change.
        e->SetSegment(next, "toggle", false);
      });
  // The button is made with an empty label, so it shows no text until this function first runs.
  return [button, label = toggle.label](const EditorController& c) {
    if (const SegmentSpec* s = c.SelectedSegment(); s && button) {
      editor::SetLabel(*button, label(*s));
    }
  };
}

}  // namespace

std::vector<FormRefresh> BuildSegmentForm(engine::Transform& form, EditorController& editor,
                                          SegmentKind kind) {
  using editor::kFormLeft;
  using editor::kFormWidth;
  std::vector<FormRefresh> refresh;
  refresh.push_back(Toggle(form, editor, kKindToggle, {kFormLeft, -editor::kFormTop}, kFormWidth));
  const engine::Handle<EditorController> e(editor);
  float y = -editor::kFormTop - 48.0f;
  for (const SegmentNumber& n : kSegmentNumbers) {
    // Skipped before `y` moves, so unused numbers leave no holes. A gap, for example, gets three
    // rows: length, climb and autopilot.
    if ((n.kinds & Bit(kind)) == 0) continue;
    NumberField& field = NumberField::Create(
        form, editor::FieldSpec(n.key, n.label, n.sliderMin, n.sliderMax, SegmentNumbers(), n.key),
        {kFormLeft, y}, kFormWidth);
    // Takes copies of the setter and key, and reads the segment when the value changes, so edits
    // made through other fields are kept.
    field.onChange = [e, set = n.set, key = n.key](float value, bool dragging) {
      const SegmentSpec* s = e ? e->SelectedSegment() : nullptr;
      if (!s) return;
      SegmentSpec next = *s;
      set(next, value);
      e->SetSegment(next, key, dragging);
    };
    refresh.push_back(
        [f = engine::Handle<NumberField>(field), get = n.get](const EditorController& c) {
          const SegmentSpec* s = c.SelectedSegment();
          // Leaves a field alone while the user is editing it, so that a refresh does not replace
          // half-typed input.
          if (s && f && !f->editing()) f->Show(get(*s));
        });
    y -= editor::kFieldStep;
  }
  // Two halves and the gap of 8 fill the form's width: a width of 300 would give 146 each.
  const float half = (kFormWidth - 8.0f) * 0.5f;
  refresh.push_back(Toggle(form, editor, kRailsToggle, {kFormLeft, y - 4.0f}, half));
  refresh.push_back(Toggle(form, editor, kNitroToggle, {kFormLeft + half + 8.0f, y - 4.0f}, half));
  if (kind == SegmentKind::Fork) {
    // 38 below the rails and nitro row, whose buttons are 32 high, so a gap of 6 remains.
    refresh.push_back(Toggle(form, editor, kLaneToggle, {kFormLeft, y - 42.0f}, kFormWidth));
  }
  editor::TextAt(form, "SegmentHint", "Width or autopilot 0: the level's own", {0.0f, 0.0f},
                 {kFormLeft, 8.0f}, {kFormWidth, 24.0f}, engine::TextAnchor::MiddleLeft,
                 engine::UiPalette::kTextMuted)
      .SetFontSize(14);
  return refresh;
}

namespace editor {

// The slider's span and the limits for typed values are separate. The limits start equal to the
// span and are replaced by the table's range if the key is found; the span stays as given. If a
// table allowed 1 to 1000 for a slider of 2 to 400, values up to 1000 could be typed. With an
// unknown key the span is the limit, and fractions are allowed.
NumberSpec FieldSpec(std::string key, std::string label, float sliderMin, float sliderMax,
                     std::span<const engine::NumberRange> table, std::string_view rangeKey) {
  NumberSpec spec{std::move(key), std::move(label), sliderMin, sliderMax,
                  sliderMin,      sliderMax,        false};
  if (const engine::NumberRange* range = engine::FindRange(table, rangeKey)) {
    spec.min = static_cast<float>(range->min);
    spec.max = static_cast<float>(range->max);
    spec.whole = range->integer;
  }
  return spec;
}

}  // namespace editor
}  // namespace game
