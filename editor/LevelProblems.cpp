/*
 * Finds a level's problems by writing it out as level text and reading that text back, so the
 * messages describe the level in its saved form. A read that fails gives one problem; a read that
 * succeeds goes on to the checks between values, which may give several. Each message then passes
 * through ProblemFromText, which works out from its opening words what the editor can select.
 */
#include "editor/LevelProblems.h"

#include <cstdlib>
#include <utility>

#include "engine/storage/DataFile.h"
#include "scenes/level/LevelChecks.h"
#include "scenes/level/LevelRanges.h"
#include "scenes/level/LevelWriter.h"

namespace game {

namespace {

std::string FileName(const LevelData& level) {
  return level.file.empty() ? "level.json" : level.file;
}

/// Reads "<word> <number> " at the front of `rest`, advancing past it.
bool TakeNumbered(std::string_view& rest, std::string_view word, int& number) {
  // The length test must come before the index, which would otherwise read past the view. The
  // space after the word stops "items 4" from passing as "item".
  if (rest.substr(0, word.size()) != word || rest.size() <= word.size() ||
      rest[word.size()] != ' ') {
    return false;
  }
  std::string_view digits = rest.substr(word.size() + 1);
  std::size_t length = 0;
  while (length < digits.size() && digits[length] >= '0' && digits[length] <= '9') ++length;
  if (length == 0) return false;
  number = std::atoi(std::string(digits.substr(0, length)).c_str());
  rest = digits.substr(length);
  if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
  return true;
}

}  // namespace

LevelLoadResult ReadBackLevel(const std::string& text, const LevelData& level) {
  const std::string name = FileName(level);
  const engine::JsonRead json = engine::ParseJson(text, kMaxLevelJsonDepth);
  if (!json.problem.empty()) return {std::nullopt, name + ": " + json.problem};
  return ReadLevelFields(json.value, name, level.mode, level.index);
}

std::vector<LevelProblem> FindLevelProblems(const LevelData& level) {
  const LevelLoadResult read = ReadBackLevel(WriteLevelText(level), level);
  if (!read.level) {
    // The file name is cut off because ProblemFromText matches only at the very front:
    // "level.json: segment 3 …" would match no subject.
    const std::string prefix = FileName(level) + ": ";
    const bool named = read.error.rfind(prefix, 0) == 0;
    return {ProblemFromText(named ? read.error.substr(prefix.size()) : read.error)};
  }
  std::vector<LevelProblem> problems;
  for (std::string& problem : ListLevelProblems(*read.level)) {
    problems.push_back(ProblemFromText(std::move(problem)));
  }
  return problems;
}

LevelProblem ProblemFromText(std::string text) {
  LevelProblem problem;
  std::string_view rest = text;
  int number = 0;
  // The chain is read first and may be overruled: "chain 2 item 4 (Ring)" sets chain 2, then
  // subject Item with index 4, while "chain 2" alone stays a Chain problem with index 2.
  if (TakeNumbered(rest, "chain", number)) {
    problem.chain = number;
    problem.subject = ProblemSubject::Chain;
    problem.index = number;
  }
  static const std::pair<std::string_view, ProblemSubject> kSubjects[] = {
      {"segment", ProblemSubject::Segment},
      {"item", ProblemSubject::Item},
      {"patch", ProblemSubject::Patch},
      {"prop", ProblemSubject::Prop},
      {"route step", ProblemSubject::Route}};
  for (const auto& [word, subject] : kSubjects) {
    if (TakeNumbered(rest, word, number)) {
      problem.subject = subject;
      problem.index = number;
      break;
    }
  }
  // The move waits until here because `rest` is a view into `text`.
  problem.text = std::move(text);
  return problem;
}

}  // namespace game
