#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LevelProblems.h"
#include "scenes/level/LevelData.h"

namespace game {

struct LevelOpenResult;

/// The level the track editor works on: its data, the undo history of every edit, the loader's
/// problems with it and the file it is saved to.
///
/// Roads are addressed by chain: 0 is the level's "segments" and "items", 1… its "chains" (the
/// free map). Every edit is one undo step; an edit that changes nothing or addresses something
/// that does not exist is refused (false) and leaves no step.
class LevelDocument {
 public:
  /// A new level of `mode` (0 career, 1 free, 2 kids, 3 race) from that mode's template: a
  /// playable start that the player grows. It is saved to `path`.
  static LevelDocument New(int mode, std::filesystem::path path);

  /// Opens a level file. A shipped level (a slot file of LevelDirectory()) opens as a copy saved
  /// under PlayerLevelDirectory(); any other file is the player's own and saved where it is. A
  /// file the loader cannot read gives its one line; one it reads but whose values disagree
  /// opens with those problems listed.
  static LevelOpenResult Open(const std::filesystem::path& path);

  const LevelData& level() const { return level_; }
  const std::filesystem::path& path() const { return path_; }
  /// True when the level differs from the file as last saved or opened.
  bool modified() const { return !(level_ == saved_); }
  /// Changes with every edit, undo and redo: a view rebuilds when it differs from what it built.
  std::uint64_t revision() const { return revision_; }

  /// The segments and items of a road; nullptr for a chain that does not exist.
  const std::vector<SegmentSpec>* Segments(int chain) const;
  const std::vector<ItemSpec>* Items(int chain) const;
  int ChainCount() const;

  // Edits. `index` may equal the list's size for an insertion at its end.
  bool InsertSegment(int chain, std::size_t index, const SegmentSpec& segment);
  bool RemoveSegment(int chain, std::size_t index);
  bool MoveSegment(int chain, std::size_t from, std::size_t to);
  /// `mergeKey`: consecutive edits with the same non-empty key make one undo step (a slider
  /// being dragged, a value being typed).
  bool SetSegment(int chain, std::size_t index, const SegmentSpec& segment,
                  std::string_view mergeKey = {});
  bool InsertItem(int chain, std::size_t index, const ItemSpec& item);
  bool RemoveItem(int chain, std::size_t index);
  bool SetItem(int chain, std::size_t index, const ItemSpec& item, std::string_view mergeKey = {});
  bool InsertProp(std::size_t index, const PropSpec& prop);
  bool RemoveProp(std::size_t index);
  bool SetProp(std::size_t index, const PropSpec& prop, std::string_view mergeKey = {});
  /// Any other change (the level's time, look, width, chains, patches, route …) as one step
  /// named `label`.
  bool Edit(std::string_view label, const std::function<void(LevelData&)>& change,
            std::string_view mergeKey = {});
  /// The autopilot's clean run of `seconds`: the author time, and a time limit of 1.5 times it.
  bool SetTimesFromRun(float seconds);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  /// What the next undo or redo reverts or repeats ("Move segment 3"); empty when none.
  std::string UndoLabel() const;
  std::string RedoLabel() const;
  bool Undo();
  bool Redo();

  /// Every problem the loader has with the level as it stands; empty when it loads and plays.
  const std::vector<LevelProblem>& Problems() const;

  struct SaveResult {
    bool saved = false;
    std::string error;  ///< why not, one line
  };
  /// Writes the level atomically to path() once the loader has read the text back to the same
  /// level. A level with problems is saved too, so no work is lost; it cannot be played until
  /// they are mended (Problems()).
  SaveResult Save();
  /// The same to another file, which becomes the document's path.
  SaveResult SaveAs(std::filesystem::path path);

 private:
  struct Step {
    std::string label;
    LevelData before;
    std::string mergeKey;
  };

  LevelDocument(LevelData level, std::filesystem::path path);

  LevelData level_;
  std::filesystem::path path_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  LevelData saved_;  ///< as last saved or opened
  std::uint64_t revision_ = 0;
  std::uint64_t nextRevision_ = 1;
  bool mergeOpen_ = false;  ///< the last step may still take edits with its merge key
  mutable std::uint64_t problemsRevision_ = UINT64_MAX;
  mutable std::vector<LevelProblem> problems_;
};

struct LevelOpenResult {
  std::optional<LevelDocument> document;
  std::string error;  ///< "<file>: <problem>" when the file cannot be opened
};

/// The folder of the player's own levels: "levels" in the data directory.
std::filesystem::path PlayerLevelDirectory();

/// The player's level files (*.json there), sorted by name, the first 200 of them (more give a
/// log line); empty when the folder is missing.
std::vector<std::filesystem::path> PlayerLevelFiles();

}  // namespace game
