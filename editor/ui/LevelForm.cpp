/*
 * Builds the form for a level's own settings: title, numbers, toggles, author time and, for mode
 * 3, the race part. Widgets write through the controller's current document with Edit, each under
 * an undo label. Nothing flows back by itself: for what it displays, each widget adds a callback
 * to the returned list, and the caller has to run those to show the document's values. The tables
 * kToggles and kNumbers drive the middle rows, while y runs downwards as rows are added.
 */
#include <array>
#include <string>
#include <string_view>

#include "editor/ui/EditorForms.h"
#include "editor/ui/EditorWidgets.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiFactory.h"
#include "scenes/level/LevelRanges.h"

namespace game {

namespace {

using editor::kFormLeft;
using editor::kFormWidth;

// The looks and worlds the checks accept, in the order a press steps through them.
constexpr std::array<std::string_view, 3> kLooks{"day", "sunset", "night"};
constexpr std::size_t kTitleLength = 24;  // what the title field and a level card show in full
constexpr std::array<std::string_view, 5> kWorlds{"hills", "islands", "canyon", "city", "snow"};

// Steps to the name after `now` and wraps at the end: "night" is index 2 of 3, so (2 + 1) % 3
// gives "day". A name that is not in the list yields the first one, so a press brings an unknown
// value back into the list.
template <std::size_t N>
std::string NextOf(const std::array<std::string_view, N>& names, const std::string& now) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == now) return std::string(names[(i + 1) % N]);
  }
  return std::string(names[0]);
}

/// A level setting worked by one button: what a press changes, and the button's words.
struct LevelToggle {
  const char* name;
  const char* undoLabel;
  // Plain function pointers, so the table's lambdas cannot capture; the level comes in as the
  // argument.
  void (*press)(LevelData&);
  std::string (*label)(const LevelData&);
};

// clang-format off
const std::array<LevelToggle, 3> kToggles{{
    {"LevelLook", "Change the look", [](LevelData& l) { l.look = NextOf(kLooks, l.look); },
     [](const LevelData& l) { return "Look: " + l.look; }},
    {"LevelWorld", "Change the world", [](LevelData& l) { l.world = NextOf(kWorlds, l.world); },
     [](const LevelData& l) { return "World below: " + l.world; }},
    {"LevelRails", "Switch the rails", [](LevelData& l) { l.rails = !l.rails; },
     [](const LevelData& l) { return std::string(l.rails ? "Rails: on" : "Rails: off"); }},
}};
// clang-format on

/// A number of the level.
struct LevelNumber {
  // Names the field, looks up its limits among LevelNumbers(), and appears in both the undo label
  // and the merge key of a drag.
  const char* key;
  const char* label;
  // The span of the slider alone; the limits for typed values come from LevelNumbers() through
  // FieldSpec.
  float sliderMin, sliderMax;
  float (*get)(const LevelData&);
  void (*set)(LevelData&, float);
};

// clang-format off
const std::array<LevelNumber, 2> kNumbers{{
    {"time", "Time", 30, 300,
     [](const LevelData& l) { return l.timeLimit; }, [](LevelData& l, float v) { l.timeLimit = v; }},
    {"width", "Width", 4, 30,
     [](const LevelData& l) { return l.width; }, [](LevelData& l, float v) { l.width = v; }},
}};
// clang-format on

std::string AuthorTime(const LevelData& level) {
  // Zero or less stands for a level without an author time.
  return level.authorTime > 0.0f
             ? "Author time " + editor::FormatNumber(level.authorTime) + " s (medals from it)"
             : "No author time yet: let the autopilot drive it";
}

}  // namespace

std::vector<FormRefresh> BuildLevelForm(engine::Transform& form, EditorController& editor) {
  std::vector<FormRefresh> refresh;
  const engine::Handle<EditorController> e(editor);
  float y = -editor::kFormTop;
  editor::TextAt(form, "TitleLabel", "Title", {0.0f, 1.0f}, {kFormLeft, y}, {90.0f, 30.0f});
  engine::TextField& title =
      engine::TextField::Create(form, "LevelTitle", {kFormWidth - 96.0f, 30.0f}, kTitleLength);
  engine::UiFactory::Place(engine::RectTransform::Require(title.gameObject()), {0.0f, 1.0f},
                           {kFormLeft + 96.0f, y}, {kFormWidth - 96.0f, 30.0f});
  // The document is fetched at each commit, not captured, so the edit goes to the one open at that
  // moment. The inner lambda borrows `text` by reference, so Edit has to run it before returning.
  title.onCommit.AddListener([e](const std::string& text) {
    LevelDocument* document = e ? e->document() : nullptr;
    if (document) document->Edit("Set the title", [&](LevelData& l) { l.title = text; });
  });
  // Skipped while the field is being edited, or a refresh would overwrite a half-typed title.
  refresh.push_back([f = engine::Handle<engine::TextField>(title)](const EditorController& c) {
    const LevelDocument* document = c.document();
    if (document && f && !f->editing()) f->SetText(document->level().title);
  });
  y -= editor::kFieldStep;
  for (const LevelNumber& n : kNumbers) {
    NumberField& field = NumberField::Create(
        form, editor::FieldSpec(n.key, n.label, n.sliderMin, n.sliderMax, LevelNumbers(), n.key),
        {kFormLeft, y}, kFormWidth);
    // A drag passes a merge key such as "level width", so its many small changes join into one
    // undo step. A typed value passes an empty key. The setter and the key are copied because the
    // callback runs long after this loop.
    field.onChange = [e, set = n.set, key = std::string(n.key)](float value, bool dragging) {
      LevelDocument* document = e ? e->document() : nullptr;
      if (!document) return;
      document->Edit(
          "Set the level's " + key, [&](LevelData& l) { set(l, value); },
          dragging ? "level " + key : "");
    };
    // Show leaves onChange uncalled, so refreshing the number does not cause another edit.
    refresh.push_back(
        [f = engine::Handle<NumberField>(field), get = n.get](const EditorController& c) {
          const LevelDocument* document = c.document();
          if (document && f && !f->editing()) f->Show(get(document->level()));
        });
    y -= editor::kFieldStep;
  }
  for (const LevelToggle& toggle : kToggles) {
    // The button starts blank and gets its words from the refresh callback below. Capturing
    // `toggle` by reference is sound here because it refers to an element of kToggles, which lives
    // as long as the program, not to a loop copy.
    const engine::Handle<engine::Button> button =
        editor::ButtonAt(form, toggle.name, "", {0.0f, 1.0f}, {kFormLeft, y - 4.0f},
                         {kFormWidth, 32.0f}, [e, &toggle] {
                           if (LevelDocument* document = e ? e->document() : nullptr) {
                             document->Edit(toggle.undoLabel, toggle.press);
                           }
                         });
    refresh.push_back([button, label = toggle.label](const EditorController& c) {
      const LevelDocument* document = c.document();
      if (document && button) editor::SetLabel(*button, label(document->level()));
    });
    y -= 36.0f;
  }
  const engine::Handle<engine::Text> author = editor::TextAt(
      form, "AuthorTime", "", {0.0f, 1.0f}, {kFormLeft, y - 8.0f}, {kFormWidth, 26.0f},
      engine::TextAnchor::MiddleLeft, engine::UiPalette::kTextMuted);
  author->SetFontSize(15);
  refresh.push_back([author](const EditorController& c) {
    const LevelDocument* document = c.document();
    if (document && author) author->SetText(AuthorTime(document->level()));
  });
  // The mode is read once, while building, so the form has to be built again for a level of
  // another mode. The extra 36 units leave room for the author time line above the race rows.
  if (editor.document() && editor.document()->level().mode == 3) {
    std::vector<FormRefresh> race = BuildRaceForm(form, editor, y - 36.0f);
    refresh.insert(refresh.end(), race.begin(), race.end());
  }
  return refresh;
}

}  // namespace game
