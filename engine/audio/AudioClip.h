#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
/// Clips are immutable once made and shared by every source that plays them.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A mono sound: float samples in -1..1 at a sample rate.
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;
  static constexpr int kMinSampleRate = 8000;
  static constexpr int kMaxSampleRate = 192000;

  /// Samples outside -1..1 are clamped and non-finite ones become 0; a sample rate outside
  /// 8000..192000 logs and falls back to 44100.
  static AudioClipPtr Create(std::string name, std::vector<float> samples,
                             int sampleRate = kDefaultSampleRate);
  /// A sine tone with 5 ms fades at both ends (tests, placeholders).
  static AudioClipPtr GenerateTone(std::string name, float frequency, float seconds,
                                   float amplitude = 0.5f, int sampleRate = kDefaultSampleRate);
  static AudioClipPtr GenerateSilence(std::string name, float seconds,
                                      int sampleRate = kDefaultSampleRate);
  /// A clip of `sampleCount` samples that `render` makes when they are first read (by a backend
  /// that plays it) or ahead of that on a worker thread (Prepare), so a run without a sound
  /// device never synthesises them. `render` must be a pure function: it may run on that thread.
  /// What it returns is held to `sampleCount` samples and cleaned as Create does.
  static AudioClipPtr CreateDeferred(std::string name, std::size_t sampleCount, int sampleRate,
                                     std::function<std::vector<float>()> render);

  /// Starts making a deferred clip's samples on a worker thread; does nothing for other clips.
  void Prepare() const;

  const std::string& name() const { return name_; }
  /// Sample rate in Hz.
  int frequency() const { return sampleRate_; }
  int samples() const { return static_cast<int>(sampleCount_); }
  int channels() const { return 1; }
  /// Duration in seconds.
  float length() const {
    return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_);
  }
  /// The samples; a deferred clip makes them now (or waits for Prepare's worker) the first time.
  std::span<const float> data() const;
  /// Unique for the life of the process; backends key their uploaded copies by it.
  std::uint64_t id() const { return id_; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int sampleRate);
  void Resolve() const;

  std::string name_;
  // Main thread only; a deferred clip fills data_ once from render_ or pending_.
  mutable std::vector<float> data_;
  mutable std::function<std::vector<float>()> render_;
  mutable std::future<std::vector<float>> pending_;
  std::size_t sampleCount_;
  int sampleRate_;
  std::uint64_t id_;
};

}  // namespace engine
