/*
 * Checks that the sound service stays single across scene loads, plays one music track at a time
 * and lets clicks overlap. The tests create it directly or through a scene's loader and reach it
 * through SoundManager::instance. Its field i tells which music source should be heard:
 * bgAudioSource1 for 1, bgAudioSource for 0.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/Services.h"
#include "services/SoundManager.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {
namespace {

using SoundManagerTest = ServicesTest;

// Counts over both sources so that a test can demand exactly one: silence gives 0 and two tracks
// at once give 2.
int MusicSourcesPlaying(const SoundManager& sound) {
  return (sound.bgAudioSource->isPlaying() ? 1 : 0) + (sound.bgAudioSource1->isPlaying() ? 1 : 0);
}

TEST_F(SoundManagerTest, OneServiceSurvivesSceneLoadsAndKeepsItsTrack) {
  // Every scene that carries a sound service creates one; only the first stays.
  for (int index = 0; index < 3; ++index) {
    engine::SceneManager::Register(
        {index, {"Scene" + std::to_string(index)}, [] { CreateSoundService(); }});
  }
  engine::SceneManager::LoadScene(0);
  w.Frames(1);
  SoundManager* first = SoundManager::instance;
  ASSERT_NE(first, nullptr);
  // A raw pointer cannot tell whether its object was destroyed; the handle can, which gives the
  // pointer comparisons below their meaning.
  const engine::Handle<SoundManager> firstHandle(first);
  const int track = first->i;
  engine::AudioSource* playing =
      track == 1 ? first->bgAudioSource1.get() : first->bgAudioSource.get();
  ASSERT_TRUE(playing->isPlaying());
  EXPECT_EQ(MusicSourcesPlaying(*first), 1);

  // Scene 1 comes up twice, so returning to a visited scene is covered too. Each load creates
  // another service, and the two frames give the surplus one time to disappear.
  for (int index : {1, 2, 1}) {
    SCOPED_TRACE(index);
    engine::SceneManager::LoadScene(index);
    w.Frames(2);
    EXPECT_TRUE(firstHandle);
    EXPECT_EQ(SoundManager::instance, first);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(first->i, track);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_EQ(MusicSourcesPlaying(*first), 1);
  }
}

TEST_F(SoundManagerTest, BothTracksGetChosen) {
  CreateSoundService();
  SoundManager& sound = *SoundManager::instance;
  int seen[2] = {0, 0};
  for (int round = 0; round < 40; ++round) {
    // Switching the object off and on makes the service choose again. With an even choice, 40
    // rounds would miss one track with a chance of 2 × 0.5^40, about two in a million million.
    sound.gameObject().SetActive(false);
    sound.gameObject().SetActive(true);
    ASSERT_TRUE(sound.i == 0 || sound.i == 1);
    ++seen[sound.i];
    EXPECT_EQ(MusicSourcesPlaying(sound), 1);
    EXPECT_TRUE((sound.i == 1 ? sound.bgAudioSource1 : sound.bgAudioSource)->isPlaying());
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST_F(SoundManagerTest, TheClickOverlapsWhatIsPlayingAndIsSilentWithoutAService) {
  SoundManager::Click();  // no service yet: nothing to do, nothing breaks
  CreateSoundService();
  SoundManager& sound = *SoundManager::instance;
  SoundManager::Click();
  // No frame passes between the clicks, so the second starts while the first still sounds and must
  // not cut it off.
  SoundManager::Click();
  EXPECT_EQ(sound.soundsAudioSource->oneShotsPlaying(), 2);
  EXPECT_EQ(sound.soundsAudioSource->clip(), nullptr);  // one-shots only, no main voice

  sound.SetSoundFx(0.25f);
  sound.SetMusicFx(0.5f);
  EXPECT_FLOAT_EQ(sound.soundsAudioSource->volume(), 0.25f);
  EXPECT_FLOAT_EQ(sound.bgAudioSource->volume(), 0.5f);
  EXPECT_FLOAT_EQ(sound.bgAudioSource1->volume(), 0.5f);
}

TEST_F(SoundManagerTest, CoreServicesAreCreatedOnce) {
  CreateCoreServices();
  CreateCoreServices();
  w.Frames(1);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<SoundManager>(true).size(), 1u);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Data_Korvel>(true).size(), 1u);
  // A root that did not survive a scene load would take its service away with the first scene
  // change.
  for (auto* root : w.world().RootObjects()) {
    EXPECT_TRUE(root->survivesSceneLoad()) << root->name();
  }
}

}  // namespace
}  // namespace game::test
