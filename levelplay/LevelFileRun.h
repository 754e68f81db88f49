#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"

namespace game {

/// A level played from a file instead of a slot of its mode: a player's own level, started from
/// the level list or the track editor.
struct LevelFileRun {
  std::filesystem::path path;
  bool fromEditor = false;  ///< the end of the run and Escape go back to the editor
  bool autopilot = false;   ///< the autopilot drives (the editor's "Autopilot")
};

/// How a run from the editor ended, for the editor to show.
struct LevelFileRunResult {
  std::string file;
  bool finished = false;  ///< the finish was reached (not a fail, not Escape)
  float seconds = 0.0f;   ///< from the start to the finish, or to the end of the run
};

/// The runs of level files: the one the gameplay scene builds instead of the stored slot, and
/// what the last run from the editor left for it.
class LevelFileRuns {
 public:
  /// The gameplay scene builds this file next, until End.
  static void Request(LevelFileRun run);
  static const LevelFileRun* Current();
  /// The run's level plays as slot `slot` of `mode`: the stored "Mode" and "LevelNo" say so
  /// while it runs, as when a level is picked from a list, and are put back by End.
  static void Enter(int mode, int slot);
  /// Ends the run, if any: the next gameplay scene plays the stored slot again.
  static void End();

  static void SetResult(LevelFileRunResult result);
  /// The result of the last run from the editor, once.
  static std::optional<LevelFileRunResult> TakeResult();

  static void ResetForTests();
  static inline const bool staticsReset_ = engine::StaticResets::Add(&LevelFileRuns::ResetForTests);
};

/// Brings a run from the editor back to it: at the finish, a fail or Escape it leaves the result
/// and loads the editor scene. The gameplay scene puts it beside the level controller.
class LevelFileRunner final : public engine::Component {
 public:
  /// Seconds the finish or the fail stays in view before the editor comes back.
  static constexpr float kLinger = 2.0f;

  void Update() override;
  /// The run is over (a race's result): `finished` when it was won.
  void End(bool finished, float seconds);

 private:
  void Leave(bool finished, float seconds);

  float endedAt_ = -1.0f;
  bool finished_ = false;
  float seconds_ = 0.0f;
};

}  // namespace game
