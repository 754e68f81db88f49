/*
 * Holds at most one level-file run in a static shared by these methods and carries it between the
 * editor and the gameplay scene. Request stores the run, Enter lends it a slot by overwriting the
 * stored Mode and LevelNo, and End puts the player's own values back. During play the runner polls
 * the game manager each frame; on leaving it publishes the result, ends the run and loads the
 * editor scene.
 */
#include "levelplay/LevelFileRun.h"

#include <cstdio>
#include <utility>

#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/GameManager.h"
#include "vehicles/PlayerActions.h"

namespace game {

namespace {

using engine::PlayerPrefs;

struct StoredSlot {
  int mode = 0;
  int level = 0;
};

struct RunState {
  std::optional<LevelFileRun> current;
  std::optional<StoredSlot> stored;  ///< the player's own slot while a run borrows it
  std::optional<LevelFileRunResult> result;
};

RunState& State() {
  static RunState state;
  return state;
}

}  // namespace

void LevelFileRuns::Request(LevelFileRun run) {
  State().current = std::move(run);
}

const LevelFileRun* LevelFileRuns::Current() {
  return State().current ? &*State().current : nullptr;
}

void LevelFileRuns::Enter(int mode, int slot) {
  RunState& state = State();
  // Only the first Enter saves the player's slot. Saving again on a repeated Enter would record
  // the borrowed slot as the player's own, and End would then restore the wrong one.
  if (!state.stored) {
    state.stored =
        StoredSlot{PlayerPrefs::GetInt(PrefKeys::Mode), PlayerPrefs::GetInt(PrefKeys::LevelNo)};
  }
  PlayerPrefs::SetInt(PrefKeys::Mode, mode);
  PlayerPrefs::SetInt(PrefKeys::LevelNo, slot);
}

void LevelFileRuns::End() {
  RunState& state = State();
  state.current.reset();
  if (state.stored) {
    PlayerPrefs::SetInt(PrefKeys::Mode, state.stored->mode);
    PlayerPrefs::SetInt(PrefKeys::LevelNo, state.stored->level);
    state.stored.reset();
  }
}

void LevelFileRuns::SetResult(LevelFileRunResult result) {
  State().result = std::move(result);
}

std::optional<LevelFileRunResult> LevelFileRuns::TakeResult() {
  std::optional<LevelFileRunResult> result = std::move(State().result);
  // A moved-from optional still counts as holding a value, so this reset is what makes a second
  // call return nothing.
  State().result.reset();
  return result;
}

void LevelFileRuns::ResetForTests() {
  State() = {};
}

void LevelFileRunner::Update() {
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  if (endedAt_ < 0.0f) {
    // The pause key leaves at once; the editor is one key away, as a menu would be.
    if (ActionDown(PlayerAction::Pause)) {
      Leave(false, gm->totalTime - gm->TimeLeft());
      return;
    }
    if (!gm->win && !gm->HasFailed()) return;
    End(gm->win && !gm->HasFailed(), gm->totalTime - gm->TimeLeft());
  }
  // Measured in unscaled time, so a slowed or stopped time scale cannot stretch the wait.
  if (engine::Time::unscaledTime() - endedAt_ >= kLinger) Leave(finished_, seconds_);
}

void LevelFileRunner::End(bool finished, float seconds) {
  // The first ending stands: later calls neither change the outcome nor restart the wait.
  if (endedAt_ >= 0.0f) return;
  endedAt_ = engine::Time::unscaledTime();
  finished_ = finished;
  seconds_ = seconds;
}

void LevelFileRunner::Leave(bool finished, float seconds) {
  const LevelFileRun* run = LevelFileRuns::Current();
  // Copied now because LevelFileRuns::End below destroys the run that `run` points to.
  const std::string file = run ? run->path.filename().string() : "";
  char line[160];
  std::snprintf(line, sizeof line, "Level file run: %s %s %.2f s", file.c_str(),
                finished ? "finished in" : "left after", static_cast<double>(seconds));
  engine::Debug::Log(line);
  LevelFileRuns::SetResult({file, finished, seconds});
  LevelFileRuns::End();
  SetEnabled(false);
  engine::Time::SetTimeScale(1.0f);
  engine::SceneManager::LoadScene("editor");
}

}  // namespace game
