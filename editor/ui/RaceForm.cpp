/*
 * Builds the form for a level's race data: its own numbers, then one opponent at a time with
 * buttons to step, add and remove. Each number is a table row whose `field` function finds the
 * value for both reading and writing. Changes go through the document's Edit, and the returned
 * refresh functions carry the document's values back to the widgets. The index of the shown
 * opponent is shared by the callbacks and is not part of the document.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "editor/ui/EditorForms.h"
#include "editor/ui/EditorWidgets.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "scenes/level/RaceRanges.h"

namespace game {

namespace {

using editor::kFormLeft;
using editor::kFormWidth;

/// A number of the race data, or of the opponent the form shows.
struct RaceNumber {
  const char* key;       // the field's name and the undo merge key
  // Rows may share a range: the player's offset and an opponent's both use "offset", though their
  // keys differ.
  const char* rangeKey;  // its range in RaceNumbers()
  const char* label;
  float sliderMin, sliderMax;
  // The pointer leads into the RaceData passed in, so use it at once: adding or removing opponents
  // can leave it dangling.
  float* (*field)(RaceData&, int opponent);  // null when there is no such opponent
};

// One bounds check for the three opponent rows, which differ just in the member they pass. With 2
// opponents, index 2 gives null.
float* Opponent(RaceData& race, int opponent, float RaceOpponentSpec::*member) {
  if (opponent < 0 || opponent >= static_cast<int>(race.opponents.size())) return nullptr;
  return &(race.opponents[opponent].*member);
}

// clang-format off
const std::array<RaceNumber, 7> kNumbers{{
    {"race finish", "finish", "Finish", 0, 1000, [](RaceData& r, int) { return &r.finish; }},
    {"race player", "offset", "Player", -10, 10,
     [](RaceData& r, int) { return &r.playerOffset; }},
    {"race camera height", "height", "Cam up", 0, 10,
     [](RaceData& r, int) { return &r.cameraHeight; }},
    {"race camera distance", "distance", "Cam back", 0.5f, 20,
     [](RaceData& r, int) { return &r.cameraDistance; }},
    {"opponent at", "at", "Along", 0, 200,
     [](RaceData& r, int o) { return Opponent(r, o, &RaceOpponentSpec::at); }},
    {"opponent offset", "offset", "Across", -10, 10,
     [](RaceData& r, int o) { return Opponent(r, o, &RaceOpponentSpec::offset); }},
    {"opponent line", "line", "Line", -10, 10,
     [](RaceData& r, int o) { return Opponent(r, o, &RaceOpponentSpec::line); }},
}};
// clang-format on

constexpr std::size_t kFirstOpponentNumber = 4;

/// The opponent the form shows, kept inside the list as opponents come and go.
int Shown(const LevelData& level, const std::shared_ptr<int>& opponent) {
  // The clamped index is written back, so the other callbacks see it as well. If the last of 3 was
  // shown and is removed, 2 becomes 1. An empty list gives 0, which is no valid index, so callers
  // must still check for that.
  const int count = static_cast<int>(level.race.opponents.size());
  *opponent = std::clamp(*opponent, 0, std::max(count - 1, 0));
  return *opponent;
}

// Counts from one for the reader: index 0 of 3 reads "Opponent 1 of 3 (next)".
std::string OpponentLabel(const LevelData& level, int opponent) {
  const std::size_t count = level.race.opponents.size();
  if (count == 0) return "No opponents";
  return "Opponent " + std::to_string(opponent + 1) + " of " + std::to_string(count) + " (next)";
}

}  // namespace

std::vector<FormRefresh> BuildRaceForm(engine::Transform& form, EditorController& editor,
                                       float top) {
  std::vector<FormRefresh> refresh;
  const engine::Handle<EditorController> e(editor);
  // Held by shared pointer because the callbacks use it long after this function has returned.
  const auto opponent = std::make_shared<int>(0);
  // What the next-opponent button shows again: it changes no document, so no refresh follows.
  const auto shown = std::make_shared<std::vector<FormRefresh>>();
  float y = top;
  const auto numberAt = [&](const RaceNumber& n) {
    NumberField& field = NumberField::Create(
        form,
        editor::FieldSpec(n.key, n.label, n.sliderMin, n.sliderMax, RaceNumbers(), n.rangeKey),
        {kFormLeft, y}, kFormWidth);
    // Holding `n` by reference works because the rows live in kNumbers, which lasts as long as the
    // program. A row built on the stack would not do.
    field.onChange = [e, &n, opponent](float value, bool dragging) {
      LevelDocument* document = e ? e->document() : nullptr;
      if (!document) return;
      const int index = Shown(document->level(), opponent);
      // While dragging, the merge key includes the index, as in "opponent at 1", so drags on two
      // different opponents stay separate undo steps. A value set without dragging passes an empty
      // key.
      document->Edit(
          std::string("Set the ") + n.key,
          [&](LevelData& l) {
            if (float* target = n.field(l.race, index)) *target = value;
          },
          dragging ? std::string(n.key) + " " + std::to_string(index) : "");
    };
    refresh.push_back(
        [f = engine::Handle<NumberField>(field), &n, opponent](const EditorController& c) {
          const LevelDocument* document = c.document();
          // A field being edited is left alone, or the refresh would overwrite what the user is
          // typing.
          if (!document || !f || f->editing()) return;
          // A copy, because `field` takes a RaceData it may change and the document's is const
          // here. The pointer found below is into this copy.
          RaceData race = document->level().race;
          if (const float* value = n.field(race, Shown(document->level(), opponent)))
            f->Show(*value);
        });
    y -= editor::kFieldStep;
  };
  // Relies on the table's order: the first four rows belong to the race, the rest to the opponent
  // and go below the button.
  for (std::size_t i = 0; i < kFirstOpponentNumber; ++i) numberAt(kNumbers[i]);

  const engine::Handle<engine::Button> next = editor::ButtonAt(
      form, "RaceOpponent", "", {0.0f, 1.0f}, {kFormLeft, y - 4.0f}, {kFormWidth, 32.0f},
      [e, opponent, shown] {
        if (const LevelDocument* document = e ? e->document() : nullptr) {
          // Steps round to the start: with 3 opponents, 2 goes to (2 + 1) % 3 = 0. The test for
          // zero avoids a division by zero.
          const int count = static_cast<int>(document->level().race.opponents.size());
          *opponent = count > 0 ? (*opponent + 1) % count : 0;
          // The list is filled at the end of BuildRaceForm, once every refresh function exists;
          // the button sees it through the shared pointer.
          for (const FormRefresh& show : *shown) show(*e);
        }
      });
  refresh.push_back([next, opponent](const EditorController& c) {
    const LevelDocument* document = c.document();
    if (document && next) {
      editor::SetLabel(*next, OpponentLabel(document->level(), Shown(document->level(), opponent)));
    }
  });
  y -= 38.0f;
  for (std::size_t i = kFirstOpponentNumber; i < kNumbers.size(); ++i) numberAt(kNumbers[i]);

  const float half = (kFormWidth - 6.0f) * 0.5f;
  editor::ButtonAt(form, "RaceAddOpponent", "Add opponent", {0.0f, 1.0f}, {kFormLeft, y - 4.0f},
                   {half, 32.0f}, [e, opponent] {
                     LevelDocument* document = e ? e->document() : nullptr;
                     if (!document) return;
                     // A copy of the shown one a car's width to its right: a sound start to tune.
                     const int from = Shown(document->level(), opponent);
                     // The new opponent becomes the shown one only if the edit went through. From
                     // an empty list the index becomes 1, which Shown then brings back to 0.
                     if (document->Edit("Add an opponent", [from](LevelData& l) {
                           std::vector<RaceOpponentSpec>& list = l.race.opponents;
                           RaceOpponentSpec added = list.empty() ? RaceOpponentSpec{} : list[from];
                           added.offset += 3.0f;
                           // Goes in right after its model: with 1 shown, the copy lands at 2 and
                           // later ones move up.
                           list.insert(list.begin() + (list.empty() ? 0 : from + 1), added);
                         })) {
                       *opponent = from + 1;
                     }
                   });
  editor::ButtonAt(form, "RaceRemoveOpponent", "Remove", {0.0f, 1.0f},
                   {kFormLeft + half + 6.0f, y - 4.0f}, {half, 32.0f}, [e, opponent] {
                     LevelDocument* document = e ? e->document() : nullptr;
                     // Shown gives 0 for an empty list too, so without this test the erase would
                     // act on an element that does not exist.
                     if (!document || document->level().race.opponents.empty()) return;
                     // The shown index is not changed afterwards: the next opponent moves into its
                     // place, or Shown falls back to the new last one.
                     const int index = Shown(document->level(), opponent);
                     document->Edit("Remove an opponent", [index](LevelData& l) {
                       l.race.opponents.erase(l.race.opponents.begin() + index);
                     });
                   });
  *shown = refresh;
  return refresh;
}

}  // namespace game
