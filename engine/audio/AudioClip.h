#pragma once

#include <cstdint>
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

  const std::string& name() const { return name_; }
  /// Sample rate in Hz.
  int frequency() const { return sampleRate_; }
  int samples() const { return static_cast<int>(data_.size()); }
  int channels() const { return 1; }
  /// Duration in seconds.
  float length() const {
    return static_cast<float>(data_.size()) / static_cast<float>(sampleRate_);
  }
  std::span<const float> data() const { return data_; }
  /// Unique for the life of the process; backends key their uploaded copies by it.
  std::uint64_t id() const { return id_; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int sampleRate);

  std::string name_;
  std::vector<float> data_;
  int sampleRate_;
  std::uint64_t id_;
};

}  // namespace engine
