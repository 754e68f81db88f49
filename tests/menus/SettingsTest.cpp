/*
 * Builds a settings panel by hand and checks how it reads, applies and stores the quality level
 * and the sound and music switches. A test sets the preferences, makes the panel, lets one frame
 * pass so that Start runs, then calls the panel's methods as its buttons would. Results are read
 * in four places: the child objects shown, the engine's quality level or volume, the preferences,
 * and the click sounds on the shared sound service.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "menus/Settings.h"
#include "services/SoundManager.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {
namespace {

using engine::PlayerPrefs;

class SettingsTest : public ServicesTest {
 protected:
  // The sound service has to exist before a panel is used, as Clicks reads its count through
  // SoundManager::instance.
  SettingsTest() { CreateSoundService(); }

  /// A panel as the menu scene holds it; Start runs on the next frame.
  Settings& MakePanel() {
    // Set before the lambda below runs, which attaches each child to this panel.
    panel = &engine::GameObject::Create("SettingsPanel");
    auto child = [this](const char* name, bool active) {
      auto& object = engine::GameObject::Create(name);
      object.transform().SetParent(&panel->transform(), false);
      object.SetActive(active);
      return engine::Handle<engine::GameObject>(object);
    };
    auto& s = panel->AddComponent<Settings>();
    // The starting states are chosen to be told apart later. With "next" shown, "back" hidden and
    // all three labels on, a Start that rejects the stored level leaves a pattern that no valid
    // level produces.
    s.next = child("next", true);
    s.back = child("back", false);
    s.soundon = child("soundon", false);
    s.soundoff = child("soundoff", false);
    s.musicon = child("musicon", false);
    s.musicoff = child("musicoff", false);
    s.qyality = {child("low", true), child("medium", true), child("high", true)};
    auto image = [&child](const char* name) {
      return engine::Handle<engine::Image>(child(name, true)->AddComponent<engine::Image>());
    };
    s.lowQualityImage = image("lowButton");
    s.mediumQualityImage = image("mediumButton");
    s.highQualityImage = image("highButton");
    // Two separate sprites without a texture are enough, because the tests only compare which one
    // an image holds.
    s.spriteSelected = engine::Sprite::Create(nullptr, {}, {0.5f, 0.5f});
    s.spriteNotSelected = engine::Sprite::Create(nullptr, {}, {0.5f, 0.5f});
    return s;
  }

  std::vector<bool> Labels(const Settings& s) const {
    std::vector<bool> shown;
    for (const auto& label : s.qyality) shown.push_back(label->activeSelf());
    return shown;
  }
  // Counts the one-shots playing at this moment, not a running total. It equals the number of
  // presses only while no click has finished, so the tests let very few frames pass before reading
  // it.
  int Clicks() const { return SoundManager::instance->soundsAudioSource->oneShotsPlaying(); }

  engine::GameObject* panel = nullptr;
};

// One stored level and the panel state expected after Start. For a rejected level, `quality` is
// the engine level the test had set beforehand.
struct StartCase {
  int stored;
  std::vector<bool> labels;
  bool nextShown, backShown;
  int quality;  // engine level afterwards
};

// GoogleTest finds this by argument type when it prints a parameter; without it the struct would
// appear as raw bytes. The value -1 prints as "minus1" and 2 as "level2".
void PrintTo(const StartCase& c, std::ostream* os) {
  if (c.stored < 0) {
    *os << "minus" << -c.stored;
  } else {
    *os << "level" << c.stored;
  }
}

class SettingsStartTest : public SettingsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SettingsStartTest, AppliesTheStoredQualityLevel) {
  const StartCase& c = GetParam();
  PlayerPrefs::SetInt(PrefKeys::QualityLevel, c.stored);
  // A known level is set first, so that 0 and 2 show up as a change and a rejected value shows up
  // as 1.
  engine::QualitySettings::SetQualityLevel(1);
  Settings& s = MakePanel();
  w.Frames(1);
  // The index takes the stored number even when it is not a level, and the preference is not
  // corrected: a stored 7 gives 7 in both.
  EXPECT_EQ(s.i, c.stored);
  EXPECT_EQ(Labels(s), c.labels);
  EXPECT_EQ(s.next->activeSelf(), c.nextShown);
  EXPECT_EQ(s.back->activeSelf(), c.backShown);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::QualityLevel), c.stored);
  EXPECT_EQ(Clicks(), 0);
}

// Level 7 is not a level: labels, arrows and quality stay as the scene had them.
INSTANTIATE_TEST_SUITE_P(Levels, SettingsStartTest,
                         ::testing::Values(StartCase{0, {true, false, false}, true, false, 0},
                                           StartCase{1, {false, true, false}, true, true, 1},
                                           StartCase{2, {false, false, true}, false, true, 2},
                                           StartCase{7, {true, true, true}, true, false, 1},
                                           StartCase{-1, {true, true, true}, true, false, 1}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // minus sign is spelled out. The one negative case keeps the fixed name
                           // unique.
                           const int level = info.param.stored;
                           return level < 0 ? std::string("minus1")
                                            : "level" + std::to_string(level);
                         });

TEST_F(SettingsTest, IndicatorsFollowTheStoredSwitchesAndLeaveTheOtherSide) {
  PlayerPrefs::SetInt(PrefKeys::Sound, 1);  // "MUSIC" absent: off
  Settings& s = MakePanel();
  // Done before the first frame, so Start meets an indicator that is already on. It lights the
  // side that matches the preference and does not hide the opposite one.
  s.soundoff->SetActive(true);  // scene state of the other side is kept
  w.Frames(1);
  EXPECT_TRUE(s.soundon->activeSelf());
  EXPECT_TRUE(s.soundoff->activeSelf());
  EXPECT_TRUE(s.musicoff->activeSelf());
  EXPECT_FALSE(s.musicon->activeSelf());
}

TEST_F(SettingsTest, TheCarouselStepsWithinItsLabelsAndClicksEveryPress) {
  PlayerPrefs::SetInt(PrefKeys::QualityLevel, 0);
  Settings& s = MakePanel();
  w.Frames(1);

  // The index runs 0, 1, 2, 2, 1, 0 over the six presses. The two presses that hit an end change
  // nothing but still click, hence the final count of 6.
  s.left();  // at the low end: only the click
  EXPECT_EQ(s.i, 0);
  EXPECT_EQ(Labels(s), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Clicks(), 1);

  s.right();
  EXPECT_EQ(s.i, 1);
  EXPECT_TRUE(s.back->activeSelf());
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  s.right();
  EXPECT_EQ(s.i, 2);
  EXPECT_FALSE(s.next->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::QualityLevel), 2);
  s.right();  // at the high end
  EXPECT_EQ(s.i, 2);
  EXPECT_EQ(Labels(s), (std::vector<bool>{false, false, true}));

  s.left();
  EXPECT_EQ(s.i, 1);
  EXPECT_TRUE(s.next->activeSelf());
  s.left();
  EXPECT_EQ(s.i, 0);
  EXPECT_FALSE(s.back->activeSelf());
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::QualityLevel), 0);
  EXPECT_EQ(Clicks(), 6);
}

TEST_F(SettingsTest, AnOutOfRangeStoredLevelNeverIndexesPastTheLabels) {
  PlayerPrefs::SetInt(PrefKeys::QualityLevel, 7);
  Settings& s = MakePanel();
  w.Frames(1);
  // From 7 a step right is refused, while a step left still lowers the index to 6. Neither number
  // has a label, so the engine level stays 1 and the stored 7 is not overwritten.
  s.right();
  EXPECT_EQ(s.i, 7);
  s.left();
  EXPECT_EQ(s.i, 6);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::QualityLevel), 7);
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(SettingsTest, QualityButtonsMarkTheChoiceAndTheCarouselStartsThereNextTime) {
  Settings& s = MakePanel();
  w.Frames(1);
  s.SetHighQuality();
  EXPECT_EQ(s.highQualityImage->sprite(), s.spriteSelected);
  EXPECT_EQ(s.lowQualityImage->sprite(), s.spriteNotSelected);
  EXPECT_EQ(s.mediumQualityImage->sprite(), s.spriteNotSelected);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::QualityLevel), 2);
  s.SetLowQuality();
  EXPECT_EQ(s.lowQualityImage->sprite(), s.spriteSelected);
  EXPECT_EQ(s.highQualityImage->sprite(), s.spriteNotSelected);
  s.SetMediumQuality();
  s.SetHighQuality();
  EXPECT_EQ(Clicks(), 4);

  // The old panel is destroyed and a frame passes before the next one is made. The level 2 seen
  // afterwards can therefore come only from the preference, not from the first component.
  engine::Object::Destroy(*panel);
  w.Frames(1);
  Settings& again = MakePanel();
  w.Frames(1);
  EXPECT_EQ(again.i, 2);
  EXPECT_EQ(Labels(again), (std::vector<bool>{false, false, true}));
}

TEST_F(SettingsTest, BothSwitchesSetTheGlobalVolume) {
  Settings& s = MakePanel();
  w.Frames(1);
  // Both switches write the one listener volume, so the latest call wins: SetSound(1) brings it
  // back to 1 although music is stored as off, and SetMusic(1) does the same while sound is off.
  s.SetMusic(0);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_TRUE(s.musicoff->activeSelf());
  EXPECT_FALSE(s.musicon->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Music), 0);
  s.SetSound(1);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(s.soundon->activeSelf());
  EXPECT_FALSE(s.soundoff->activeSelf());
  s.SetSound(0);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_TRUE(s.soundoff->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Sound), 0);
  s.SetMusic(1);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(s.musicon->activeSelf());
  EXPECT_EQ(Clicks(), 4);

  // Closing the panel makes no click, so the count stays at the four switch presses.
  s.Back();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Clicks(), 4);
}

}  // namespace
}  // namespace game::test
