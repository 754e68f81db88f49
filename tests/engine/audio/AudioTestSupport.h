#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

/// A world on the null backend with helpers to make sources and read what the backend heard.
class AudioTest : public ::testing::Test {
 protected:
  AudioSystem& audio() { return world_.world().Get<AudioSystem>(); }
  NullAudioBackend& backend() { return *audio().nullBackend(); }

  /// A source on a new active object, with playOnAwake off so tests start it themselves.
  AudioSource& MakeSource(AudioClipPtr clip, bool loop = false) {
    auto& source = GameObject::Create("source").AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    return source;
  }
  const NullAudioBackend::SourceRecord& Record(const AudioSource& source) {
    const auto* record = backend().Find(source.GetInstanceID());
    EXPECT_NE(record, nullptr);
    static const NullAudioBackend::SourceRecord kNone;
    return record ? *record : kNone;
  }
  static AudioClipPtr Clip(const std::string& name, float seconds) {
    return AudioClip::GenerateTone(name, 440.0f, seconds, 0.5f, 8000);
  }
  void Frames(int count) { world_.Frames(count); }

  TestWorld world_;
};

}  // namespace engine::test
