/*
 * Moves the player's bindings between the current world and a JSON file in the data directory.
 * Both directions do nothing without a world that has bindings.
 */
#include "vehicles/BindingsFile.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataFile.h"
#include "vehicles/PlayerActions.h"

namespace game::BindingsFile {
namespace {

// A hand-edited file is a few kilobytes; anything far larger is not ours.
constexpr std::uintmax_t kMaxBytes = 64 * 1024;
constexpr int kMaxDepth = 8;

}  // namespace

void Load() {
  engine::InputBindings* bindings = PlayerBindings();
  if (!bindings) return;
  // The defaults go in before any early return, so a missing path or file still leaves usable
  // bindings.
  bindings->ResetToDefaults();
  const auto path = engine::DataDirectory::Current().PathFor(kFileName);
  if (!path) return;
  const engine::JsonFileRead read = engine::ReadJsonFile(*path, kMaxBytes, kMaxDepth);
  if (read.missing) return;
  std::string problem = read.problem;
  // An empty text means success both for the read and for Apply, and a value that failed to read
  // is not applied.
  if (problem.empty()) problem = bindings->Apply(read.value);
  if (!problem.empty()) {
    engine::Debug::LogWarning("Bindings file " + path->string() + " " + problem +
                              "; using the default keys and buttons");
  }
}

bool Save() {
  const engine::InputBindings* bindings = PlayerBindings();
  if (!bindings) return false;
  return engine::DataDirectory::Current().WriteAllText(kFileName,
                                                       bindings->ToJson().dump(2) + "\n");
}

}  // namespace game::BindingsFile
