/*
 * Builds the form of one item and carries its edits to the editor. A widget's change goes through
 * EditSelected, which copies the selected item, alters the copy and passes it to
 * EditorController::SetItem. Values come back through the returned FormRefresh functions, which
 * read the selected item anew on each run. Which rows exist is settled while building, from the
 * item's `placed` flag and its tag; the refreshers fill rows but never add or remove them, so an
 * item with other extras needs a newly built form.
 */
#include <array>
#include <string>

#include "editor/ui/EditorForms.h"
#include "editor/ui/EditorWidgets.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levelplay/ItemRegistry.h"
#include "scenes/level/LevelRanges.h"

namespace game {

namespace {

using editor::kFormLeft;
using editor::kFormWidth;
using engine::Vector3;

/// A number of an item's place: along its road, or in the world.
struct ItemNumber {
  // Goes into the field's spec, and to SetItem as the name of the edited field.
  const char* key;
  const char* label;
  // The entry of ItemNumbers() that limits typed values; x, y and z share "pos", so it can differ
  // from `key`.
  const char* rangeKey;
  float sliderMin, sliderMax;
  bool placed;  // for items standing in the world rather than along a road
  // Plain function pointers are enough because the table's lambdas capture nothing.
  float (*get)(const ItemSpec&);
  void (*set)(ItemSpec&, float);
};

// clang-format off
const std::array<ItemNumber, 7> kItemNumbers{{
    {"at", "At", "at", 0, 1500, false,
     [](const ItemSpec& i) { return i.at; }, [](ItemSpec& i, float v) { i.at = v; }},
    {"offset", "Offset", "offset", -20, 20, false,
     [](const ItemSpec& i) { return i.offset; }, [](ItemSpec& i, float v) { i.offset = v; }},
    {"height", "Height", "height", -5, 30, false,
     [](const ItemSpec& i) { return i.height; }, [](ItemSpec& i, float v) { i.height = v; }},
    {"x", "X", "pos", -1000, 1000, true,
     [](const ItemSpec& i) { return i.position.x; }, [](ItemSpec& i, float v) { i.position.x = v; }},
    {"z", "Z", "pos", -1000, 1000, true,
     [](const ItemSpec& i) { return i.position.z; }, [](ItemSpec& i, float v) { i.position.z = v; }},
    {"y", "Height", "pos", 0, 30, true,
     [](const ItemSpec& i) { return i.position.y; }, [](ItemSpec& i, float v) { i.position.y = v; }},
    {"heading", "Heading", "heading", -180, 180, true,
     [](const ItemSpec& i) { return i.heading; }, [](ItemSpec& i, float v) { i.heading = v; }},
}};
// clang-format on

// A size without a value in the file starts from this when one of its numbers is set.
constexpr Vector3 kSizeStart{10.0f, 4.0f, 4.0f};
constexpr float kSliderReach = 40.0f;  // metres a size or number slider spans at most

// A registered tag shows as its kind's label with the tag in brackets, an unregistered one as the
// bare tag; both end in the arrow that hints at a click for the next.
std::string TagLabel(const std::string& tag) {
  const ItemKind* kind = FindItemKind(tag);
  return (kind ? std::string(kind->label) + " (" + tag + ")" : tag) + "  >";
}

// The item with the next tag of the registry, keeping only the extras that tag allows.
ItemSpec WithNextTag(const ItemSpec& item) {
  const auto kinds = ItemKinds();
  // A tag that is not in the registry leaves this at 0, so the first click moves such an item to
  // the first kind. The registry must hold at least one kind, as kinds[next] is read below.
  std::size_t next = 0;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    // The remainder wraps the last kind round to the first: with 5 kinds, k = 4 gives 5 % 5 = 0.
    if (kinds[k].tag == item.tag) next = (k + 1) % kinds.size();
  }
  ItemSpec changed = item;
  changed.tag = std::string(kinds[next].tag);
  std::erase_if(changed.extras, [&kind = kinds[next]](const auto& extra) {
    return FindItemExtra(kind, extra.first) == nullptr;
  });
  return changed;
}

// Edits the selected item through `change`, one undo step per field (merged while dragging).
void EditSelected(const engine::Handle<EditorController>& e, const std::string& field,
                  bool dragging, const std::function<void(ItemSpec&)>& change) {
  // The item is looked up at the time of the edit, not when the form was built, and the edit is
  // dropped if the editor or the selection is gone. `change` works on a copy and runs before this
  // returns, so callers may let it capture their locals by reference.
  const ItemSpec* item = e ? e->SelectedItem() : nullptr;
  if (!item) return;
  ItemSpec next = *item;
  change(next);
  e->SetItem(next, field, dragging);
}

// The slider starts at the minimum and spans at most 40, while typed values may use the full
// range: limits of 1 and 500 give a slider from 1 to 41, limits of 0 and 10 one from 0 to 10.
NumberSpec ExtraSpec(const ItemExtra& extra, const std::string& key, const std::string& label) {
  const auto min = static_cast<float>(extra.min), max = static_cast<float>(extra.max);
  return {key,
          label,
          min,
          std::min(max, min + kSliderReach),
          min,
          max,
          extra.type == ExtraType::Integer};
}

// One number field of an extra: a number, or one of a size's three.
FormRefresh ExtraField(engine::Transform& form, const engine::Handle<EditorController>& e,
                       const ItemExtra& extra, int axis, float y) {
  static constexpr const char* kAxes[] = {"width", "height", "length"};
  // An owned copy, since the closures below keep the key after this function has returned.
  const std::string key(extra.key);
  const bool size = extra.type == ExtraType::Size;
  const std::string label = size ? kAxes[axis] : key;
  // A size makes three fields from one extra, so the axis name is appended to keep their keys
  // apart.
  NumberField& field = NumberField::Create(
      form, ExtraSpec(extra, size ? key + kAxes[axis] : key, label), {kFormLeft, y}, kFormWidth);
  field.onChange = [e, key, size, axis](float value, bool dragging) {
    // The three axes of a size share this field name. The "extra " prefix keeps it distinct from
    // the place numbers, such as "height".
    EditSelected(e, "extra " + key, dragging, [&](ItemSpec& item) {
      if (!size) {
        // Integer extras are stored as double too, the same as other numbers.
        item.extras[key] = static_cast<double>(value);
        return;
      }
      // A size is stored whole, so the two other axes need values as well: setting height to 6 on
      // an unset size stores 10, 6, 4.
      Vector3 v = ExtraSize(&item.extras, key, kSizeStart);
      (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
      item.extras[key] = v;
    });
  };
  return [f = engine::Handle<NumberField>(field), key, size, axis](const EditorController& c) {
    const ItemSpec* item = c.SelectedItem();
    // A field being edited is left alone, or a refresh would overwrite what the user is typing.
    if (!item || !f || f->editing()) return;
    const auto found = item->extras.find(key);
    if (found == item->extras.end()) {
      // An absent extra is not the same as zero, so the field shows that it has no value.
      f->ShowUnset();
    } else if (size) {
      const Vector3 v = ExtraSize(&item->extras, key, kSizeStart);
      f->Show(axis == 0 ? v.x : axis == 1 ? v.y : v.z);
    } else {
      f->Show(static_cast<float>(ExtraNumber(&item->extras, key, 0.0)));
    }
  };
}

// A flag extra: unset, on, off, unset again.
FormRefresh FlagField(engine::Transform& form, const engine::Handle<EditorController>& e,
                      const ItemExtra& extra, float y) {
  const std::string key(extra.key);
  // Made with a blank label; the refresher returned below writes the text.
  const engine::Handle<engine::Button> button = editor::ButtonAt(
      form, "Extra " + key, "", {0.0f, 1.0f}, {kFormLeft, y}, {kFormWidth, 30.0f}, [e, key] {
        EditSelected(e, "extra " + key, false, [&](ItemSpec& item) {
          const auto found = item.extras.find(key);
          if (found == item.extras.end()) {
            item.extras[key] = true;
          } else if (ExtraFlag(&item.extras, key, false)) {
            item.extras[key] = false;
          } else {
            // Erased rather than stored as false, because an absent flag leaves the choice to the
            // builder's default.
            item.extras.erase(found);
          }
        });
      });
  return [button, key](const EditorController& c) {
    const ItemSpec* item = c.SelectedItem();
    if (!item || !button) return;
    const bool set = item->extras.contains(key);
    editor::SetLabel(*button, key + ": " +
                                  (!set                                   ? "unset"
                                   : ExtraFlag(&item->extras, key, false) ? "yes"
                                                                          : "no"));
  };
}

}  // namespace

// `item` is read during building only; no closure keeps a reference to it. The refreshers are
// returned without being run, so the tag and flag buttons stay blank until the caller runs them.
std::vector<FormRefresh> BuildItemForm(engine::Transform& form, EditorController& editor,
                                       const ItemSpec& item) {
  std::vector<FormRefresh> refresh;
  const engine::Handle<EditorController> e(editor);
  const engine::Handle<engine::Button> tag = editor::ButtonAt(
      form, "ItemTag", "", {0.0f, 1.0f}, {kFormLeft, -editor::kFormTop}, {kFormWidth, 34.0f}, [e] {
        const ItemSpec* selected = e ? e->SelectedItem() : nullptr;
        if (selected) e->SetItem(WithNextTag(*selected), "tag", false);
      });
  // The longest kinds' names still fit on one line.
  engine::Text& tagText = *tag->GetComponentInChildren<engine::Text>(true);
  tagText.SetResizeTextForBestFit(true);
  tagText.SetBestFitRange(11, 16);
  refresh.push_back([tag](const EditorController& c) {
    if (const ItemSpec* i = c.SelectedItem(); i && tag) editor::SetLabel(*tag, TagLabel(i->tag));
  });
  // y is the running position of the next row and falls as rows are added. The first number stands
  // at -48 - 48 = -96; three road rows of 36 leave y at -204, four world rows at -240.
  float y = -editor::kFormTop - 48.0f;
  for (const ItemNumber& n : kItemNumbers) {
    // Only the numbers that match the way the item is placed get a row: at, offset and height
    // along a road, or x, z, y and heading in the world.
    if (n.placed != item.placed) continue;
    NumberField& field = NumberField::Create(
        form,
        editor::FieldSpec(n.key, n.label, n.sliderMin, n.sliderMax, ItemNumbers(), n.rangeKey),
        {kFormLeft, y}, kFormWidth);
    field.onChange = [e, set = n.set, key = std::string(n.key)](float value, bool dragging) {
      EditSelected(e, key, dragging, [&](ItemSpec& i) { set(i, value); });
    };
    refresh.push_back(
        [f = engine::Handle<NumberField>(field), get = n.get](const EditorController& c) {
          const ItemSpec* i = c.SelectedItem();
          if (i && f && !f->editing()) f->Show(get(*i));
        });
    y -= editor::kFieldStep;
  }
  // Null for an unregistered tag: the form then has no caption and no extras, but the tag button
  // and the numbers still work.
  const ItemKind* kind = FindItemKind(item.tag);
  if (kind && !kind->extras.empty()) {
    editor::TextAt(form, "ExtrasCaption", "Extras (- : the builder's default)", {0.0f, 1.0f},
                   {kFormLeft, y - 6.0f}, {kFormWidth, 24.0f}, engine::TextAnchor::MiddleLeft,
                   engine::UiPalette::kTextMuted)
        .SetFontSize(15);
    y -= 32.0f;
  }
  for (const ItemExtra& extra : kind ? kind->extras : std::span<const ItemExtra>{}) {
    // What the extra means, above its fields.
    editor::TextAt(form, "About " + std::string(extra.key),
                   std::string(extra.key) + ": " + std::string(extra.meaning), {0.0f, 1.0f},
                   {kFormLeft, y + 4.0f}, {kFormWidth, 18.0f}, engine::TextAnchor::MiddleLeft,
                   engine::UiPalette::kTextMuted)
        .SetFontSize(13);
    // Each extra takes 18 for its explanation plus 36 per field: 54 for a flag or a number, 126
    // for a size.
    y -= 18.0f;
    if (extra.type == ExtraType::Flag) {
      refresh.push_back(FlagField(form, e, extra, y));
      y -= editor::kFieldStep;
      continue;
    }
    const int axes = extra.type == ExtraType::Size ? 3 : 1;
    for (int axis = 0; axis < axes; ++axis) {
      refresh.push_back(ExtraField(form, e, extra, axis, y));
      y -= editor::kFieldStep;
    }
  }
  // Anchored to the bottom of the form, so its place does not depend on how many rows came before.
  editor::TextAt(form, "ItemHint", "Drag the item in the view to move it", {0.0f, 0.0f},
                 {kFormLeft, 8.0f}, {kFormWidth, 24.0f}, engine::TextAnchor::MiddleLeft,
                 engine::UiPalette::kTextMuted)
      .SetFontSize(14);
  return refresh;
}

}  // namespace game
