#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

namespace engine::test {

/// A fresh world for one test: current while it lives, captured log, console quiet, fixed
/// 1/60 s frames, wall clock pinned, random seeded, an in-memory preferences store and a
/// temporary data directory removed afterwards (tests never touch a player's saves), and the
/// game's process-wide statics reset before and after (engine::StaticResets). Subsystems
/// (physics, null renderer, null audio, input) are created on first use as in a headless run.
class TestWorld {
 public:
  TestWorld();
  ~TestWorld();

  World& world() { return *world_; }
  const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
  LogCapture& log() { return log_; }

  /// Runs frames of 1/60 s.
  void Frames(int count);
  /// Runs whole frames until at least `seconds` of real time have passed.
  void Seconds(float seconds);

 private:
  LogCapture log_;
  std::filesystem::path dataDirectory_;
  std::unique_ptr<World> world_;
};

}  // namespace engine::test
