/*
 * Checks audio playback from two sides: the state a source reports, and the calls and settings the
 * null backend recorded for it. Sound advances as the tests run frames of 1/60 s, so an expected
 * position is frames divided by 60, times pitch. Record finds the backend's entry by the source's
 * instance id, while events().back() is the latest call of any source, so such a check has to
 * follow directly on the step it tests. MakeSource turns play on awake off, which leaves starting
 * to the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using Kind = NullAudioBackend::Event::Kind;
constexpr float kFrame = 1.0f / 60.0f;

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, OneShotsOverlapWithoutCuttingTheMainClip) {
  AudioSource& source = MakeSource(Clip("music", 2.0f), true);
  source.Play();
  source.PlayOneShot(Clip("click", 0.1f));
  source.PlayOneShot(Clip("coin", 0.3f), 0.5f);

  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.oneShotsPlaying(), 2);
  const auto& r = Record(source);
  EXPECT_TRUE(r.playing);
  EXPECT_EQ(r.clip, "music");
  EXPECT_EQ(r.plays, 1);
  EXPECT_THAT(r.oneShotClips, ElementsAre("click", "coin"));
  // The coin was the last call, and its scale argument travels with the event.
  EXPECT_EQ(backend().events().back().volumeScale, 0.5f);

  Frames(12);  // 0.2 s: the click is over
  EXPECT_EQ(source.oneShotsPlaying(), 1);
  // Now 0.4 s in all, past the coin's 0.3 s.
  Frames(12);
  EXPECT_EQ(source.oneShotsPlaying(), 0);
  EXPECT_TRUE(source.isPlaying());
  // One-shots that run out send no stop, and the looping main clip has not been interrupted.
  EXPECT_EQ(backend().Count(Kind::Stop) + backend().Count(Kind::StopMain), 0);
}

TEST_F(AudioSourceTest, OneShotsNeedNoMainClip) {
  AudioSource& source = MakeSource(nullptr);
  source.PlayOneShot(Clip("click", 0.1f));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotsPlaying(), 1);
  source.PlayOneShot(nullptr);
  // A null clip is logged and goes no further: the backend's one-shot count below stays at 1.
  EXPECT_EQ(world_.log().Count("PlayOneShot was called with a null AudioClip"), 1);
  EXPECT_EQ(Record(source).oneShots, 1);
}

TEST_F(AudioSourceTest, PitchIsRecordedAndSetsHowFastTheClipRuns) {
  AudioSource& source = MakeSource(Clip("tone", 1.0f));
  source.SetPitch(2.0f);
  source.Play();
  EXPECT_EQ(Record(source).settings.pitch, 2.0f);
  // 27 / 60 * 2 = 0.9 s of a 1 s clip. Four more frames make 31 / 60 * 2 = 1.03 s, which is past
  // the end.
  Frames(27);  // 0.45 s at double speed
  EXPECT_NEAR(source.time(), 0.9f, 1e-3);
  EXPECT_TRUE(source.isPlaying());
  Frames(4);
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  source.SetPitch(0.5f);
  // A pitch change during playback reaches the backend as new settings, not as another Play.
  EXPECT_EQ(backend().events().back().kind, Kind::Configure);
  EXPECT_EQ(Record(source).settings.pitch, 0.5f);
  // The pitch was halved before any frame ran, so a full second of frames advances the clip by 0.5
  // s.
  Frames(60);
  EXPECT_NEAR(source.time(), 0.5f, 1e-3);
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
  // One input goes to both setters, whose ranges differ: volume is held to 0..1 and pitch to 0..3,
  // so 5 becomes 1 and 3.
  struct Case {
    float set;
    float volume;
    float pitch;
  };
  const Case cases[] = {
      {-1.0f, 0.0f, 0.0f},
      {0.25f, 0.25f, 0.25f},
      {5.0f, 1.0f, 3.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.7f, 1.5f},  // ignored: previous values stay
  };
  AudioSource& source = MakeSource(Clip("tone", 1.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // Known values are set before each case, so the NaN row can show that they survive a rejected
    // input.
    source.SetVolume(0.7f);
    source.SetPitch(1.5f);
    source.SetVolume(c.set);
    source.SetPitch(c.set);
    EXPECT_EQ(source.volume(), c.volume);
    EXPECT_EQ(source.pitch(), c.pitch);
  }
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingAndKeepsItsPosition) {
  AudioSource& source = MakeSource(Clip("siren", 2.0f));
  source.SetVolume(0.8f);
  source.Play();
  Frames(30);
  source.SetMute(true);
  EXPECT_TRUE(Record(source).settings.mute);
  // Mute is a flag beside the volume, so the 0.8 set earlier comes back when it is cleared.
  EXPECT_EQ(Record(source).audibleVolume(), 0.0f);
  Frames(30);
  EXPECT_TRUE(source.isPlaying());
  // 30 frames before the mute and 30 during it make 1 s: the position advances while silent.
  EXPECT_NEAR(source.time(), 1.0f, 1e-3);
  source.SetMute(false);
  EXPECT_FLOAT_EQ(Record(source).audibleVolume(), 0.8f);
  EXPECT_EQ(Record(source).plays, 1);  // unmuting does not restart
  Frames(30);
  EXPECT_NEAR(source.time(), 1.5f, 1e-3);
}

TEST_F(AudioSourceTest, ListenerVolumeIsRecordedForEverySource) {
  AudioSource& a = MakeSource(Clip("a", 2.0f));
  AudioSource& b = MakeSource(Clip("b", 2.0f));
  a.SetVolume(0.8f);
  a.Play();
  b.Play();
  AudioListener::SetVolume(0.5f);
  EXPECT_EQ(AudioListener::volume(), 0.5f);
  EXPECT_EQ(backend().listenerVolume(), 0.5f);
  // Both records change although neither source was touched after the listener call.
  EXPECT_EQ(Record(a).listenerVolume, 0.5f);
  EXPECT_EQ(Record(b).listenerVolume, 0.5f);
  // 0.8 source volume times 0.5 listener volume.
  EXPECT_FLOAT_EQ(Record(a).audibleVolume(), 0.4f);

  b.Play();  // events carry the listener volume in effect
  EXPECT_EQ(backend().events().back().listenerVolume, 0.5f);

  AudioListener::SetVolume(3.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::SetVolume(-1.0f);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  // NaN leaves the earlier 0 in place. It is the one call here that logs; the out-of-range values
  // before it are clamped without that message.
  AudioListener::SetVolume(std::nanf(""));
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  EXPECT_EQ(world_.log().CountContaining("AudioListener: ignored"), 1);
}

TEST_F(AudioSourceTest, NonLoopingClipStopsOnceItsLengthHasPlayed) {
  AudioSource& source = MakeSource(Clip("crash", 0.5f));
  source.Play();
  // 29 frames are 0.483 s and 31 are 0.517 s. Checking either side of 30 avoids the exact end of
  // the clip, where float rounding would decide.
  Frames(29);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 29 * kFrame, 1e-4);
  Frames(2);
  EXPECT_FALSE(source.isPlaying());
  // Running out rewinds the source and sends StopMain, which ends the main voice only.
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_FALSE(Record(source).playing);
  EXPECT_EQ(backend().Count(Kind::StopMain), 1);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
  AudioSource& source = MakeSource(Clip("engine", 0.5f), true);
  source.Play();
  Frames(126);  // 2.1 s
  EXPECT_TRUE(source.isPlaying());
  // 2.1 s is four whole passes of 0.5 s plus 0.1 s.
  EXPECT_NEAR(source.time(), 0.1f, 1e-3);
  EXPECT_EQ(backend().Count(Kind::StopMain), 0);
  EXPECT_TRUE(Record(source).settings.loop);
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeButHoldsWhileTheApplicationIsPaused) {
  AudioSource& source = MakeSource(Clip("music", 5.0f));
  source.Play();
  Time::SetTimeScale(0.0f);
  Frames(30);
  // A zero time scale halts game time, yet the clip has moved 0.5 s.
  EXPECT_NEAR(source.time(), 0.5f, 1e-3);

  world_.world().SetApplicationPaused(true);
  Frames(30);
  // 30 paused frames add nothing, and the backend's output is paused as a whole instead of each
  // source.
  EXPECT_NEAR(source.time(), 0.5f, 1e-3);
  EXPECT_TRUE(backend().outputPaused());
  world_.world().SetApplicationPaused(false);
  Frames(30);
  EXPECT_NEAR(source.time(), 1.0f, 1e-3);
  EXPECT_FALSE(backend().outputPaused());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayResumesOrRestarts) {
  AudioSource& source = MakeSource(Clip("music", 5.0f));
  source.Play();
  Frames(30);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  EXPECT_TRUE(Record(source).paused);
  Frames(30);
  // Still the 0.5 s from before the pause; the frames after UnPause bring it to 1 s.
  EXPECT_NEAR(source.time(), 0.5f, 1e-3);
  source.UnPause();
  Frames(30);
  EXPECT_NEAR(source.time(), 1.0f, 1e-3);

  source.Pause();
  source.Play();  // a paused source resumes where it is
  // The offset of a Play event is the clip position it starts from.
  EXPECT_NEAR(backend().events().back().offset, 1.0f, 1e-3);
  source.Play();  // a playing one starts again
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(backend().events().back().offset, 0.0f);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Record(source).stops, 1);
  // On a stopped source the new time is kept and becomes the offset of the next Play. On a playing
  // one, as below, it is sent at once as a Seek.
  source.SetTime(0.75f);
  source.Play();
  EXPECT_EQ(backend().events().back().offset, 0.75f);
  source.SetTime(2.0f);
  EXPECT_EQ(backend().events().back().kind, Kind::Seek);
  // A time past the end is held just short of the 5 s length, so the position stays inside the
  // clip.
  source.SetTime(99.0f);
  EXPECT_LT(source.time(), 5.0f);
  EXPECT_GT(source.time(), 4.99f);
}

TEST_F(AudioSourceTest, AOneShotOnAPausedSourceWaitsForUnPause) {
  AudioSource& source = MakeSource(Clip("music", 2.0f));
  source.Play();
  source.Pause();
  source.PlayOneShot(Clip("click", 0.1f));
  // The latest event after the one-shot is still a Pause, so the backend is left paused and the
  // click does not sound yet.
  EXPECT_EQ(backend().events().back().kind, Kind::Pause);
  // 0.5 s is five times the click's length, so it would be gone if its time ran during the pause.
  // After UnPause, 7 frames (0.117 s) finish it.
  Frames(30);
  EXPECT_EQ(source.oneShotsPlaying(), 1);
  source.UnPause();
  Frames(7);
  EXPECT_EQ(source.oneShotsPlaying(), 0);
}

TEST_F(AudioSourceTest, AnotherClipStopsTheMainVoiceButNotOneShots) {
  AudioSource& source = MakeSource(Clip("police1", 2.0f));
  source.Play();
  source.PlayOneShot(Clip("click", 0.5f));
  Frames(10);
  const AudioClipPtr other = Clip("police2", 2.0f);
  source.SetClip(other);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(source.oneShotsPlaying(), 1);
  // StopMain, not Stop, because Stop would also end the click, which has run just 0.17 s of its
  // 0.5 s.
  EXPECT_EQ(backend().events().back().kind, Kind::StopMain);
  const std::size_t events = backend().events().size();
  // Setting the clip it already has sends nothing to the backend.
  source.SetClip(other);
  EXPECT_EQ(backend().events().size(), events);
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  AudioSource& source = MakeSource(Clip("tone", 2.0f));
  source.gameObject().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(world_.log().Count("Can not play a disabled audio source"), 1);

  source.gameObject().SetActive(true);
  // The refused Play was not remembered either, so reactivating starts nothing.
  EXPECT_FALSE(source.isPlaying());  // play on awake is off
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  // Disabling sends a full Stop; the refused Play above did not add one to this count.
  EXPECT_EQ(Record(source).stops, 1);

  source.SetPlayOnAwake(true);
  // Enabling, not only creation, starts a source that has play on awake set.
  source.SetEnabled(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsASourceBuiltInOneGo) {
  AudioSource* source = nullptr;
  {
    // Hooks wait for the scope to end, so the clip and loop flag are in place when the source
    // wakes. Without it the source would wake inside AddComponent, with no clip to play.
    ConstructionScope scope;
    source = &GameObject::Create("music").AddComponent<AudioSource>();
    source->SetClip(Clip("music", 3.0f));
    source->SetLoop(true);
  }
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(Record(*source).settings.loop);
}

TEST_F(AudioSourceTest, DestroyedSourceReleasesItsVoices) {
  AudioSource& source = MakeSource(Clip("tone", 2.0f));
  source.Play();
  source.PlayOneShot(Clip("click", 1.0f));
  // Read now because the source no longer exists when the backend is searched by id.
  const std::uint64_t id = source.GetInstanceID();
  Object::Destroy(source.gameObject());
  Frames(2);
  EXPECT_EQ(backend().Find(id), nullptr);
  EXPECT_EQ(backend().events().back().kind, Kind::Release);
  EXPECT_EQ(backend().events().back().source, id);
}

TEST_F(AudioSourceTest, ANewBackendTakesOverWhatIsPlaying) {
  AudioSource& source = MakeSource(Clip("music", 3.0f), true);
  source.Play();
  AudioListener::SetVolume(0.5f);
  Frames(30);
  audio().SetBackend(std::make_unique<NullAudioBackend>());
  // Fetched after the swap, since backend() returns whichever backend is current.
  NullAudioBackend& fresh = backend();
  EXPECT_EQ(fresh.listenerVolume(), 0.5f);
  ASSERT_EQ(fresh.Count(Kind::Play), 1);
  // The takeover is a single Play from 30 frames in, carrying the loop flag, so playback continues
  // instead of restarting.
  EXPECT_NEAR(fresh.events().back().offset, 0.5f, 1e-3);
  EXPECT_TRUE(fresh.events().back().settings.loop);
}

}  // namespace
}  // namespace engine::test
