/*
 * Turns lines of text into edits of a level document. EditScript::Run splits a line into words,
 * handles new and open itself, since they replace the document, and gives other lines to a
 * LineEdit bound to the current one. Adding or setting writes the level out as JSON, changes the
 * entry there and reads the whole back, so a value the loader refuses never reaches the document.
 * A failure leaves its message in the shared error string and returns false, and RunFile stops at
 * the first one.
 */
#include "editor/EditScript.h"

#include <charconv>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/DataDirectory.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/LevelWriter.h"

namespace game {

namespace {

using nlohmann::json;

/// The words of a line; a double-quoted stretch ("Monster Truck12") stays one word.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  // `any` tells an empty quoted word from no word: "" gives one empty word, while two spaces in a
  // row give none.
  bool quoted = false, any = false;
  for (const char c : line) {
    // The quotes are dropped and may open inside a word, so name="Big Jump" becomes the one word
    // name=Big Jump.
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

/// A value as the level file would write it: a number, true or false, a list ("4,2,1"), or text.
json Value(const std::string& text) {
  if (text.find(',') != std::string::npos) {
    json list = json::array();
    std::size_t start = 0;
    // The <= lets a trailing comma count: "4," gives the number 4 and then an empty text. Without
    // a further comma, end is the text's size and start passes it, which ends the loop. The pieces
    // hold no comma, so lists never nest.
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find(',', start), text.size());
      list.push_back(Value(text.substr(start, end - start)));
      start = end + 1;
    }
    return list;
  }
  if (text == "true" || text == "false") return text == "true";
  double number = 0.0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text: "60" becomes 60.0, but "60m" stays text.
  if (problem == std::errc() && end == text.data() + text.size()) return json(number);
  return text;
}

/// A list index, or SIZE_MAX for text that is none.
std::size_t Index(const std::string& text) {
  std::size_t index = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), index);
  // "3x", "-1" and an empty text all give SIZE_MAX, which lies past the end of any list, so the
  // callers' range checks refuse it without a test of its own.
  return problem == std::errc() && end == text.data() + text.size() ? index : SIZE_MAX;
}

// The position in the table is the mode number that LevelDocument::New takes, so the order
// matters; an unknown name gives -1.
int ModeNamed(std::string_view name) {
  constexpr std::string_view kModes[] = {"career", "free", "kids", "race"};
  for (int mode = 0; mode < 4; ++mode) {
    if (kModes[mode] == name) return mode;
  }
  return -1;
}

/// One edit line against the open document. Every value goes through the loader: the edit is
/// the level file with that entry changed, read back.
class LineEdit {
 public:
  // Keeps references only, so the words, document and error string must outlive it. There must be
  // at least one word, because Run reads the first unchecked.
  LineEdit(const std::vector<std::string>& words, LevelDocument& doc, std::string& error)
      : w_(words), doc_(doc), error_(error) {}

  bool Run() {
    const std::string& verb = w_[0];
    if (verb == "segment" || verb == "item") return EditList(verb == "segment");
    if (verb == "level") return EditLevel();
    if (verb == "times") {
      // A wrong word count gives a null value, so it fails the same number test as a word that is
      // no number.
      const json seconds = w_.size() == 2 ? Value(w_[1]) : json();
      if (!seconds.is_number()) return Fail("times needs the seconds of a run");
      return Done(doc_.SetTimesFromRun(seconds.get<float>()));
    }
    if (verb == "undo" || verb == "redo") {
      if (!(verb == "undo" ? doc_.Undo() : doc_.Redo())) return Fail("nothing to " + verb);
      return true;
    }
    if (verb == "problems") {
      // Listing problems is a report, not a check: the line succeeds even when the level has some.
      for (const LevelProblem& problem : doc_.Problems())
        engine::Debug::Log("Problem: " + problem.text);
      if (doc_.Problems().empty()) engine::Debug::Log("Problems: none");
      return true;
    }
    if (verb == "save") {
      const LevelDocument::SaveResult saved = doc_.Save();
      if (!saved.saved) return Fail(saved.error);
      engine::Debug::Log("Saved " + doc_.path().string());
      return true;
    }
    if (verb == "reopen") return Reopen();
    return Fail("unknown command \"" + verb + "\"");
  }

 private:
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  // Reads the changed JSON under the document's own file name, mode and index; a loader error
  // becomes the error of the line.
  std::optional<LevelData> Read(const json& changed) {
    LevelLoadResult result =
        ReadLevelFields(changed, doc_.level().file, doc_.level().mode, doc_.level().index);
    if (!result.level) {
      Fail(result.error);
      return std::nullopt;
    }
    return std::move(result.level);
  }

  /// Sets the line's k=v words from `from` on in `entry`.
  bool Assign(json& entry, std::size_t from) {
    for (std::size_t i = from; i < w_.size(); ++i) {
      // Splits at the first '=', so a value may contain more of them; a missing '=' or an empty
      // key is refused. Words before a bad one are already set by then, but only in the caller's
      // temporary JSON, not in the document.
      const std::size_t equals = w_[i].find('=');
      if (equals == std::string::npos || equals == 0) return Fail("\"" + w_[i] + "\" is not k=v");
      entry[w_[i].substr(0, equals)] = Value(w_[i].substr(equals + 1));
    }
    return true;
  }

  // The edit has already run when its result arrives here, so the newest undo label is the one of
  // this edit.
  bool Done(bool edited) {
    if (!edited) return Fail("the edit changes nothing or names nothing there");
    engine::Debug::Log("Edit: " + doc_.UndoLabel());
    return true;
  }

  /// segment add|set|remove|move, item add|set|remove.
  bool EditList(bool segment) {
    const std::string& verb = w_[0];
    const std::string what = w_.size() > 1 ? w_[1] : "";
    const std::size_t index = w_.size() > 2 ? Index(w_[2]) : SIZE_MAX;
    json file = json::parse(WriteLevelText(doc_.level()));
    json& list = file[segment ? "segments" : "items"];
    // Indexing a key that the file lacks creates a null, which is turned into an empty list so
    // that the size checks and the insertion work.
    if (!list.is_array()) list = json::array();
    if (what == "add") {
      // Only segments take a position; items go to the end of their list.
      const std::size_t at =
          segment ? (w_.size() > 2 && w_[2] == "end" ? list.size() : index) : list.size();
      // This check also guards the word reads below: "segment add 2 curve" needs four words, "item
      // add Ring" three. An unreadable index is SIZE_MAX and fails the first half.
      if (at > list.size() || w_.size() < 4 - (segment ? 0 : 1)) {
        return Fail(verb + " add needs " + (segment ? "an index (or end) and a type" : "a tag"));
      }
      json entry = segment ? json{{"type", w_[3]}} : json{{"tag", w_[2]}};
      if (!Assign(entry, segment ? 4 : 3)) return false;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), entry);
      const std::optional<LevelData> changed = Read(file);
      if (!changed) return false;
      // The document gets the entry as the loader read it, not the JSON. Chain 0 is the level's
      // own road, the only one these commands reach.
      return Done(segment ? doc_.InsertSegment(0, at, changed->segments[at])
                          : doc_.InsertItem(0, at, changed->items[at]));
    }
    // What remains works on an existing entry, so an index equal to the size is refused here,
    // unlike for add.
    if (index >= list.size()) return Fail(verb + " " + what + " needs an index there");
    if (what == "set") {
      // The entry already holds its written values, so keys that the line doesn't name keep
      // theirs.
      if (!Assign(list[index], 3)) return false;
      const std::optional<LevelData> changed = Read(file);
      if (!changed) return false;
      return Done(segment ? doc_.SetSegment(0, index, changed->segments[index])
                          : doc_.SetItem(0, index, changed->items[index]));
    }
    if (what == "remove")
      return Done(segment ? doc_.RemoveSegment(0, index) : doc_.RemoveItem(0, index));
    if (what == "move" && segment && w_.size() == 4) {
      // The target isn't checked here: MoveSegment refuses one outside the list, SIZE_MAX
      // included, and Done reports it.
      return Done(doc_.MoveSegment(0, index, Index(w_[3])));
    }
    return Fail("unknown " + verb + " command \"" + what + "\"");
  }

  bool EditLevel() {
    json file = json::parse(WriteLevelText(doc_.level()));
    if (!Assign(file, 1)) return false;
    const std::optional<LevelData> changed = Read(file);
    if (!changed) return false;
    // The whole level is replaced by the one read back, as a single undo step however many values
    // the line sets.
    return Done(doc_.Edit("Level values", [&](LevelData& level) { level = *changed; }));
  }

  bool Reopen() {
    const LevelOpenResult opened = LevelDocument::Open(doc_.path());
    if (!opened.document) return Fail(opened.error);
    // This only compares: the copy read from disk is dropped, and the open document keeps its undo
    // history. Unsaved changes fail too.
    if (!(opened.document->level() == doc_.level()) || doc_.modified()) {
      return Fail(doc_.path().filename().string() + " does not hold the level as edited");
    }
    engine::Debug::Log("Reopened " + doc_.path().filename().string() + ": the same level");
    return true;
  }

  const std::vector<std::string>& w_;
  LevelDocument& doc_;
  std::string& error_;
};

}  // namespace

bool EditScript::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool EditScript::RunFile(const std::filesystem::path& script) {
  std::ifstream in(script);
  if (!in) return Fail(script.filename().string() + ": cannot be read");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!Run(line)) {
      // The message is built from the old error_ before Fail replaces it. Edits from earlier lines
      // stay in the document.
      return Fail(script.filename().string() + " line " + std::to_string(number) + ": " + error_);
    }
  }
  return true;
}

// A line that succeeds leaves error_ untouched, so error() has meaning only after a false.
bool EditScript::Run(std::string_view line) {
  const std::vector<std::string> w = Words(line);
  // Leading blanks are already gone, so an indented '#' line is skipped as well. An empty quoted
  // first word reads as a null character here and ends up as an unknown command.
  if (w.empty() || w[0][0] == '#') return true;
  const std::string& verb = w[0];
  if (verb == "new") {
    const int mode = w.size() == 3 ? ModeNamed(w[1]) : -1;
    if (mode < 0) return Fail("new needs a mode (career, free, kids, race) and a file name");
    if (!engine::DataDirectory::IsValidFileName(w[2]) ||
        std::filesystem::path(w[2]).extension() != ".json") {
      return Fail("\"" + w[2] + "\" is not a plain .json file name");
    }
    // Replaces the current document together with its undo history; nothing is written until a
    // save.
    document_ = LevelDocument::New(mode, PlayerLevelDirectory() / w[2]);
    return true;
  }
  if (verb == "open") {
    if (w.size() != 2) return Fail("open needs a path");
    LevelOpenResult opened = LevelDocument::Open(w[1]);
    // A failed open returns before the assignment, so the document opened earlier stays in place.
    if (!opened.document) return Fail(opened.error);
    document_ = std::move(opened.document);
    return true;
  }
  if (!document_) return Fail("no level: start with new or open");
  return LineEdit(w, *document_, error_).Run();
}

}  // namespace game
