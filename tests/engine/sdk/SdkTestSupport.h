#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/BuildSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

/// What happened, in order, with the frame it happened in.
class Timeline {
 public:
  void Add(std::string what) { entries_.emplace_back(std::move(what), Time::frameCount()); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : entries_) out.push_back(entry.first);
    return out;
  }
  /// Frame of the first entry named `what`, or 0.
  std::uint64_t FrameOf(const std::string& what) const {
    for (const auto& entry : entries_) {
      if (entry.first == what) return entry.second;
    }
    return 0;
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& entry : entries_) n += entry.first == what ? 1 : 0;
    return n;
  }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::pair<std::string, std::uint64_t>> entries_;
};

/// Records the application pause messages and counts the game frames it gets.
class PauseProbe : public Component {
 public:
  explicit PauseProbe(Timeline& timeline) : timeline_(timeline) {}
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { timeline_.Add(paused ? "pause" : "resume"); }
  int updates = 0;

 private:
  Timeline& timeline_;
};

/// A test world with the settings cleared first and again afterwards.
class SdkWorld : public TestWorld {
 public:
  SdkWorld() { BuildSettings::Reset(); }
  ~SdkWorld() { BuildSettings::Reset(); }
};

/// Runs frames until `done` holds, giving background transfers a moment between frames; false
/// when it never does within `maxFrames`.
template <typename Predicate>
bool RunUntil(TestWorld& w, Predicate done, int maxFrames = 1000) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    w.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

/// A fresh directory under the system's temporary folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::test
