/*
 * Keeps a level under edit with its undo and redo stacks, and opens and saves it through the level
 * loader. The list edits check their chain and index, then go through Edit, which changes a copy
 * and, if it differs, makes it the current level. Undo and Redo move whole levels between the two
 * stacks. Every such change takes a new revision number, by which Problems knows that its cached
 * list is out of date. Save writes only text that reads back to an equal level, then updates the
 * state that modified() compares with.
 */
#include "editor/LevelDocument.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "editor/LevelProblems.h"
#include "editor/LevelTemplates.h"
#include "engine/core/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataFile.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/LevelRanges.h"
#include "scenes/level/LevelWriter.h"

namespace game {

namespace {

// Enough for an afternoon's work; the oldest steps go first.
constexpr std::size_t kMaxUndoSteps = 500;
// Each listed level is read and checked; a folder filled with thousands must not stall a list.
constexpr std::size_t kMaxPlayerLevels = 200;

/// The slot of a shipped level file name ("career_03.json" → 0, 3), if it is one.
std::optional<std::pair<int, int>> SlotOfFileName(const std::string& name) {
  // Compares against each generated name instead of parsing, so only an exact match counts as a
  // slot.
  for (int mode = 0; mode < 4; ++mode) {
    for (int index = 0; index <= 20; ++index) {
      if (LevelFileName(mode, index) == name) return std::pair{mode, index};
    }
  }
  return std::nullopt;
}

bool InLevelDirectory(const std::filesystem::path& path) {
  // Asks the file system whether both are the same folder, so a differently spelled path still
  // matches. With the error code, a folder that does not exist gives false instead of throwing.
  std::error_code error;
  return std::filesystem::equivalent(path.parent_path(), LevelDirectory(), error);
}

/// `name` in `directory`, or with "-2", "-3" … before its extension when that is taken, so a
/// copy never overwrites the player's earlier copy.
std::filesystem::path FreePath(const std::filesystem::path& directory, const std::string& name) {
  const std::filesystem::path base(name);
  std::filesystem::path candidate = directory / name;
  // Each try starts from the original stem, so "career_03.json" is followed by "career_03-2.json"
  // and "career_03-3.json", not by "-2-3".
  for (int n = 2; std::filesystem::exists(candidate); ++n) {
    candidate =
        directory / (base.stem().string() + "-" + std::to_string(n) + base.extension().string());
  }
  return candidate;
}

/// A list of one road of `level` (const or not): `main` of chain 0, `own` of a further chain;
/// nullptr for a chain that does not exist.
template <class Level, class List>
auto* RoadList(Level& level, int chain, List LevelData::*main, List ChainSpec::*own) {
  // With two further chains, 0 to 2 are valid and chain 2 is chains[1]. The empty decltype is a
  // null pointer of the same type as the other return, which the deduced return type requires.
  if (chain < 0 || chain > static_cast<int>(level.chains.size())) return decltype(&(level.*main)){};
  return chain == 0 ? &(level.*main) : &(level.chains[static_cast<std::size_t>(chain) - 1].*own);
}

// A template so that a const level gives a read-only list and the copy inside an edit a writable
// one.
template <class Level>
auto* SegmentsOf(Level& level, int chain) {
  return RoadList(level, chain, &LevelData::segments, &ChainSpec::segments);
}

template <class Level>
auto* ItemsOf(Level& level, int chain) {
  return RoadList(level, chain, &LevelData::items, &ChainSpec::items);
}

}  // namespace

// saved_ copies the member level_, because the parameter has been moved from; this relies on
// level_ being declared before saved_.
LevelDocument::LevelDocument(LevelData level, std::filesystem::path path)
    : level_(std::move(level)), path_(std::move(path)), saved_(level_) {}

LevelDocument LevelDocument::New(int mode, std::filesystem::path path) {
  LevelData level = LevelTemplate(mode);
  // The name must be taken before path is moved into the document.
  level.file = path.filename().string();
  LevelDocument document(std::move(level), std::move(path));
  // Nothing is on disk yet: a new level counts as modified until it is saved.
  document.saved_ = LevelData{};
  return document;
}

LevelOpenResult LevelDocument::Open(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  int mode = kModeFromFile, index = 0;
  std::filesystem::path savePath = path;
  // A slot's mode and index come from its file name, and only the save path moves to the player's
  // folder: the reading below still uses the original path.
  if (const auto slot = SlotOfFileName(name); slot && InLevelDirectory(path)) {
    std::tie(mode, index) = *slot;
    savePath = FreePath(PlayerLevelDirectory(), name);
  }
  const engine::JsonFileRead file =
      engine::ReadJsonFile(path, kMaxLevelFileBytes, kMaxLevelJsonDepth);
  if (file.missing) return {std::nullopt, name + ": cannot be read"};
  if (!file.problem.empty()) return {std::nullopt, name + ": " + file.problem};
  LevelLoadResult read = ReadLevelFields(file.value, name, mode, index);
  if (!read.level) return {std::nullopt, read.error};
  // The level carries the name it will be saved under, which for a copy can be "career_03-2.json"
  // while "career_03.json" was read.
  read.level->file = savePath.filename().string();
  return {LevelDocument(std::move(*read.level), std::move(savePath)), ""};
}

const std::vector<SegmentSpec>* LevelDocument::Segments(int chain) const {
  return SegmentsOf(level_, chain);
}

const std::vector<ItemSpec>* LevelDocument::Items(int chain) const {
  return ItemsOf(level_, chain);
}

int LevelDocument::ChainCount() const {
  return static_cast<int>(level_.chains.size()) + 1;
}

bool LevelDocument::Edit(std::string_view label, const std::function<void(LevelData&)>& change,
                         std::string_view mergeKey) {
  // The change works on a copy, so one that turns out to alter nothing leaves the level, both
  // stacks and the revision as they were.
  LevelData after = level_;
  change(after);
  if (after == level_) return false;
  // Merging adds no step, so the existing one keeps the level from before the first edit: a length
  // dragged from 60 to 61 to 62 under one key goes back to 60 in one undo.
  const bool merge =
      !mergeKey.empty() && mergeOpen_ && !undo_.empty() && undo_.back().mergeKey == mergeKey;
  if (!merge) {
    // This moves level_ away; it has no usable value until the assignment below.
    undo_.push_back({std::string(label), std::move(level_), std::string(mergeKey)});
    if (undo_.size() > kMaxUndoSteps) undo_.erase(undo_.begin());
  }
  level_ = std::move(after);
  // The undone levels don't contain this edit, so redoing one would lose it.
  redo_.clear();
  mergeOpen_ = !mergeKey.empty();
  // Numbers are only handed out upwards, never reused, so even an undo back to an earlier level
  // counts as a change for views and for Problems.
  revision_ = nextRevision_++;
  return true;
}

bool LevelDocument::InsertSegment(int chain, std::size_t index, const SegmentSpec& segment) {
  const auto* segments = Segments(chain);
  // Checked before Edit because the change itself indexes without checks; an index equal to the
  // size appends.
  if (!segments || index > segments->size()) return false;
  return Edit("Add segment " + std::to_string(index), [&](LevelData& level) {
    // The list is looked up again in the level passed in: `segments` points into the current
    // level, which must not be changed directly.
    auto& list = *SegmentsOf(level, chain);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), segment);
  });
}

bool LevelDocument::RemoveSegment(int chain, std::size_t index) {
  const auto* segments = Segments(chain);
  if (!segments || index >= segments->size()) return false;
  return Edit("Remove segment " + std::to_string(index), [&](LevelData& level) {
    auto& list = *SegmentsOf(level, chain);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  });
}

bool LevelDocument::MoveSegment(int chain, std::size_t from, std::size_t to) {
  const auto* segments = Segments(chain);
  // Both positions must exist. After the removal the list is one shorter, so the largest allowed
  // `to` is exactly its end.
  if (!segments || from >= segments->size() || to >= segments->size()) return false;
  return Edit("Move segment " + std::to_string(from), [&](LevelData& level) {
    auto& list = *SegmentsOf(level, chain);
    // Copied out first, since erasing destroys the entry. `to` is the final position: moving 0 to
    // 2 in A B C D gives B C A D. Moving a segment onto itself changes nothing and is refused by
    // Edit.
    const SegmentSpec moved = list[from];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), moved);
  });
}

bool LevelDocument::SetSegment(int chain, std::size_t index, const SegmentSpec& segment,
                               std::string_view mergeKey) {
  const auto* segments = Segments(chain);
  if (!segments || index >= segments->size()) return false;
  return Edit(
      "Change segment " + std::to_string(index),
      [&](LevelData& level) { (*SegmentsOf(level, chain))[index] = segment; }, mergeKey);
}

bool LevelDocument::InsertItem(int chain, std::size_t index, const ItemSpec& item) {
  const auto* items = Items(chain);
  if (!items || index > items->size()) return false;
  // Item steps are labelled by tag, such as "Add Ring", where segment and prop steps show the
  // index.
  return Edit("Add " + item.tag, [&](LevelData& level) {
    auto& list = *ItemsOf(level, chain);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), item);
  });
}

bool LevelDocument::RemoveItem(int chain, std::size_t index) {
  const auto* items = Items(chain);
  if (!items || index >= items->size()) return false;
  // The tag is read from the current level before the edit removes the item.
  return Edit("Remove " + (*items)[index].tag, [&](LevelData& level) {
    auto& list = *ItemsOf(level, chain);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  });
}

bool LevelDocument::SetItem(int chain, std::size_t index, const ItemSpec& item,
                            std::string_view mergeKey) {
  const auto* items = Items(chain);
  if (!items || index >= items->size()) return false;
  return Edit(
      "Change " + item.tag, [&](LevelData& level) { (*ItemsOf(level, chain))[index] = item; },
      mergeKey);
}

bool LevelDocument::InsertProp(std::size_t index, const PropSpec& prop) {
  // Props belong to the level as a whole, so there is no chain to check.
  if (index > level_.props.size()) return false;
  return Edit("Add prop " + std::to_string(index), [&](LevelData& level) {
    level.props.insert(level.props.begin() + static_cast<std::ptrdiff_t>(index), prop);
  });
}

bool LevelDocument::RemoveProp(std::size_t index) {
  if (index >= level_.props.size()) return false;
  return Edit("Remove prop " + std::to_string(index), [&](LevelData& level) {
    level.props.erase(level.props.begin() + static_cast<std::ptrdiff_t>(index));
  });
}

bool LevelDocument::SetProp(std::size_t index, const PropSpec& prop, std::string_view mergeKey) {
  if (index >= level_.props.size()) return false;
  return Edit(
      "Change prop " + std::to_string(index), [&](LevelData& level) { level.props[index] = prop; },
      mergeKey);
}

bool LevelDocument::SetTimesFromRun(float seconds) {
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!(seconds > 0.0f)) return false;
  return Edit("Times from the autopilot", [seconds](LevelData& level) {
    // Rounds to hundredths, and the limit is worked out from the rounded time: 41.237 becomes
    // 41.24, times 1.5 is 61.86, so the limit is 62. A 12 second run would give 18 and is raised
    // to 30.
    level.authorTime = std::round(seconds * 100.0f) / 100.0f;
    // The loader allows no time limit under 30 s.
    level.timeLimit = std::max(30.0f, std::ceil(level.authorTime * 1.5f));
  });
}

std::string LevelDocument::UndoLabel() const {
  return undo_.empty() ? "" : undo_.back().label;
}

std::string LevelDocument::RedoLabel() const {
  return redo_.empty() ? "" : redo_.back().label;
}

bool LevelDocument::Undo() {
  if (undo_.empty()) return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // On the redo stack, `before` holds the level from after the edit, which Redo puts back. The
  // label goes along, so both directions name the same edit.
  redo_.push_back({step.label, std::move(level_), ""});
  level_ = std::move(step.before);
  // Closes merging, so the next edit makes its own step even if its key matches the step now on
  // top.
  mergeOpen_ = false;
  revision_ = nextRevision_++;
  return true;
}

bool LevelDocument::Redo() {
  if (redo_.empty()) return false;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  // The merge key isn't carried over, so a redone step takes no further edits. No size limit is
  // needed here: redo only returns steps that undo took off.
  undo_.push_back({step.label, std::move(level_), ""});
  level_ = std::move(step.before);
  mergeOpen_ = false;
  revision_ = nextRevision_++;
  return true;
}

const std::vector<LevelProblem>& LevelDocument::Problems() const {
  // The cached revision starts at UINT64_MAX and the document at 0, so the first call always
  // computes. The returned reference is to the cache, whose contents are replaced by the first
  // call after a change.
  if (problemsRevision_ != revision_) {
    problems_ = FindLevelProblems(level_);
    problemsRevision_ = revision_;
  }
  return problems_;
}

LevelDocument::SaveResult LevelDocument::Save() {
  const std::string name = path_.filename().string();
  // Works on a copy under the target's name; level_ is left alone until the file is written.
  LevelData level = level_;
  level.file = name;
  const std::string text = WriteLevelText(level);
  const engine::JsonRead json = engine::ParseJson(text, kMaxLevelJsonDepth);
  const LevelLoadResult back = json.problem.empty()
                                   ? ReadLevelFields(json.value, name, level.mode, level.index)
                                   : LevelLoadResult{std::nullopt, name + ": " + json.problem};
  if (!back.level) return {false, back.error};
  // Both checks come before the write, so a level that would not survive the round trip leaves the
  // file on disk as it was.
  if (!(*back.level == level)) return {false, name + ": would not read back as it stands"};
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  if (!engine::AtomicFile::Write(path_, text)) return {false, name + ": cannot be written"};
  level_.file = name;
  // Taken after the name is set, so that modified() is false right after a save.
  saved_ = level_;
  return {true, ""};
}

LevelDocument::SaveResult LevelDocument::SaveAs(std::filesystem::path path) {
  if (path.filename().empty()) return {false, "no file name to save to"};
  // Save writes to path_, so the new path goes in first and the old one waits in `path`; a failed
  // save swaps them back.
  std::swap(path_, path);
  SaveResult result = Save();
  if (!result.saved) std::swap(path_, path);
  return result;
}

std::filesystem::path PlayerLevelDirectory() {
  return engine::DataDirectory::Current().root() / "levels";
}

std::vector<std::filesystem::path> PlayerLevelFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a missing folder gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(PlayerLevelDirectory(), error)) {
    // Folders are skipped, and the extension must match exactly, so ".JSON" is not listed.
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting before the cut below makes the listed 200 the first by
  // name rather than a chance selection.
  std::sort(files.begin(), files.end());
  if (files.size() > kMaxPlayerLevels) {
    engine::Debug::LogWarning("Player levels: " + std::to_string(files.size()) + " files in " +
                              PlayerLevelDirectory().string() + ", listing the first " +
                              std::to_string(kMaxPlayerLevels));
    files.resize(kMaxPlayerLevels);
  }
  return files;
}

}  // namespace game
