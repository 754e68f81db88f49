#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "editor/LevelDocument.h"

namespace game {

/// The track editor's commands as lines of text, for scripts and tests: each line is one edit
/// of the document, so a script builds a level exactly as the editor's panels do.
///
///   new career|free|kids|race NAME     a new level from the mode's template, saved as NAME in
///                                      the player's levels folder
///   open PATH                          a level file (a shipped one opens as a copy)
///   segment add INDEX|end TYPE k=v…    a segment of that type ("curve length=60 turn=40")
///   segment set INDEX k=v…             changes of one segment's values
///   segment remove INDEX | segment move FROM TO
///   item add TAG k=v…                  an item ("Ring at=120 height=2", "Hardle at=80 size=4,2,1")
///   item set INDEX k=v… | item remove INDEX
///   level k=v…                         the level's own values ("time=90 look=night")
///   times SECONDS                      author time and time limit from an autopilot run
///   undo | redo | save
///   problems                           logs every problem of the level
///   reopen                             opens the saved file again; fails unless it is the level
///
/// Values are written as in the level file (a list is "4,2,1"); the loader reads and checks them.
/// Blank lines and lines starting with '#' are skipped.
class EditScript {
 public:
  /// Runs one line; false (with error()) when it is malformed or its edit is refused.
  bool Run(std::string_view line);
  /// Runs every line of a file; false at the first line that fails, naming it.
  bool RunFile(const std::filesystem::path& script);

  const std::string& error() const { return error_; }
  const std::optional<LevelDocument>& document() const { return document_; }

 private:
  bool Fail(std::string message);

  std::optional<LevelDocument> document_;
  std::string error_;
};

}  // namespace game
