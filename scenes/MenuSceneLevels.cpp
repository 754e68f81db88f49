#include <string>

#include "ads/RewardedOffer.h"
#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/Medals.h"
#include "menus/LevelSelection.h"
#include "race/RaceDraw.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/widgets/MenuSceneWidgets.h"

namespace game::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::UiFactory;
namespace palette = engine::UiPalette;

// The slide targets step about 1700 units every four levels: 425 per card.
constexpr float kSpacing = 425.0f;
constexpr float kCardWidth = 360.0f;
constexpr float kFirstCard = 30.0f;
constexpr Color kLockTile{0.12f, 0.14f, 0.20f, 0.97f};

struct ListKind {
  const char* objectName;  // the name the panel's component reads
  const char* prefix;      // button names: "CareerLevel1", ...
  const char* title;
  int mode;  // the "Mode" whose level files the cards name
  int levels;
  Color color;
};

// The card's name line: the level file's title. A slot without a file (a mode whose levels are
// not made yet) shows its number only, and so does a broken file: its one error line comes when
// the level is started, so here it is only a debug line.
std::string CardTitle(int mode, int index) {
  if (LevelFileName(mode, index).empty()) return {};
  const LevelLoadResult loaded = LoadLevel(mode, index);
  if (!loaded.level) {
    engine::Debug::Write(engine::LogLevel::Debug,
                         "level list: " + loaded.error + "; its card shows the number only");
    return {};
  }
  return loaded.level->title;
}

// A small badge in the card's top-left corner.
void Badge(engine::Transform& card, const std::string& name, const std::string& text,
           const Color& color) {
  engine::Image& badge = UiFactory::CreateImage(card, name + "Medal", {}, color);
  badge.SetRaycastTarget(false);
  Place(badge.gameObject(), {0.0f, 1.0f}, {8.0f, -6.0f}, {104.0f, 26.0f});
  Label(badge.transform(), name + "MedalText", text, 18, {0.5f, 0.5f}, {0.0f, 0.0f},
        {104.0f, 26.0f}, palette::kTextDark, true);
}

// The best medal earned on a level, or a race level's best finish; nothing before either.
void MedalBadge(engine::Transform& card, const std::string& name, int mode, int index) {
  if (mode == 3) {
    const int place = engine::PlayerPrefs::GetInt(PrefKeys::BestRacePlace(index));
    if (place <= 0) return;
    const Medal shade = place == 1 ? Medal::Gold : (place == 2 ? Medal::Silver : Medal::Bronze);
    Badge(card, name, "BEST " + PlaceText(place - 1), MedalColor(shade));
    return;
  }
  const Medal medal = StoredMedal(engine::PlayerPrefs::GetInt(PrefKeys::BestMedal(mode, index)));
  if (medal != Medal::None) Badge(card, name, std::string(MedalName(medal)), MedalColor(medal));
}

// A padlock badge in the card's top corner and the word under the name: the number and name
// stay readable on the dark tile, so the player sees what is ahead.
void Padlock(engine::Transform& lock, const std::string& name) {
  const Color metal = palette::kTextMuted;
  engine::Image& shackle = UiFactory::CreateImage(lock, name + "Shackle", {}, metal);
  shackle.SetCornerRadius(18.0f);
  Place(shackle.gameObject(), {1.0f, 1.0f}, {-26.0f, -18.0f}, {36.0f, 44.0f});
  engine::Image& hole =
      UiFactory::CreateImage(shackle.transform(), name + "ShackleHole", {}, kLockTile);
  hole.SetCornerRadius(11.0f);
  Place(hole.gameObject(), {0.5f, 1.0f}, {0.0f, -7.0f}, {22.0f, 40.0f});
  engine::Image& body = UiFactory::CreateImage(lock, name + "LockBody", {}, metal);
  body.SetCornerRadius(6.0f);
  Place(body.gameObject(), {1.0f, 1.0f}, {-18.0f, -46.0f}, {52.0f, 40.0f});
  Label(lock, name + "LockText", "LOCKED", 24, {0.5f, 0.0f}, {0.0f, 10.0f}, {300.0f, 34.0f},
        palette::kTextMuted, true);
}

GameObject& BuildList(MenuRefs& refs, const ListKind& kind) {
  GameObject& panel = GameObject::Create(kind.objectName);
  panel.transform().SetParent(refs.canvas, false);
  engine::RectTransform::Require(panel).StretchToParent();
  engine::Transform& p = panel.transform();
  auto& list = panel.AddComponent<LevelSelection>();
  panel.AddComponent<engine::FocusScope>();
  const Handle<LevelSelection> self(list);

  Label(p, std::string(kind.prefix) + "Title", kind.title, 52, {0.5f, 1.0f}, {0.0f, -70.0f},
        {900.0f, 70.0f}, palette::kText, true);
  const float contentWidth = kSpacing * static_cast<float>(kind.levels) + 2.0f * kFirstCard;
  engine::ScrollRect& scroll = UiFactory::CreateScrollView(
      p, std::string(kind.prefix) + "Scroll", {1280.0f, 400.0f}, {contentWidth, 400.0f});
  scroll.SetVertical(false);
  // As wide as the window, whatever its shape: a fixed 1280 would run past a narrow one's edges.
  auto& strip = engine::RectTransform::Require(scroll.gameObject());
  strip.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  strip.SetPivot({0.5f, 0.5f});
  strip.SetSizeDelta({0.0f, 400.0f});
  strip.SetAnchoredPosition({0.0f, -10.0f});
  if (auto* background = scroll.GetComponent<engine::Image>()) background->SetColor(Color::clear());
  engine::RectTransform* content = scroll.content();
  list.rect = content;

  for (int i = 0; i < kind.levels; ++i) {
    const std::string name = std::string(kind.prefix) + "Level" + std::to_string(i + 1);
    engine::Button& card = ActionButton(content->transform(), name, "", {0.0f, 0.5f},
                                        {kFirstCard + kSpacing * static_cast<float>(i), 0.0f},
                                        {kCardWidth, 340.0f}, kind.color, [self, i] {
                                          if (self) self->SelectLevel(i);
                                        });
    // Child 0: the current-level highlight; child 1: the lock.
    engine::Image& glow =
        UiFactory::CreateImage(card.transform(), name + "Current", {}, palette::kAccent);
    glow.SetRaycastTarget(false);
    Place(glow.gameObject(), {0.5f, 0.0f}, {0.0f, 16.0f}, {kCardWidth - 60.0f, 14.0f});
    glow.transform().SetSiblingIndex(0);
    engine::Image& lock = UiFactory::CreateImage(card.transform(), name + "Lock", {}, kLockTile);
    lock.SetRaycastTarget(false);
    lock.transform().SetSiblingIndex(1);
    engine::RectTransform::Require(lock.gameObject()).StretchToParent();
    Padlock(lock.transform(), name);
    Label(card.transform(), name + "Caption", "LEVEL", 30, {0.5f, 1.0f}, {0.0f, -30.0f},
          {300.0f, 40.0f}, palette::kText, true);
    Label(card.transform(), name + "Number", std::to_string(i + 1), 120, {0.5f, 0.5f},
          {0.0f, 20.0f}, {300.0f, 150.0f}, palette::kText, true);
    engine::Text& title =
        Label(card.transform(), name + "Name", CardTitle(kind.mode, i), 30, {0.5f, 0.0f},
              {0.0f, 44.0f}, {kCardWidth - 24.0f, 44.0f}, palette::kText, true);
    title.SetResizeTextForBestFit(true);
    title.SetBestFitRange(18, 30);
    MedalBadge(card.transform(), name, kind.mode, i);
    list.levelButtons.push_back(card);
  }

  engine::FocusScope::MarkCancel(ActionButton(p, std::string(kind.prefix) + "Back", "Back",
                                              {0.0f, 0.0f}, {24.0f, 30.0f}, {180.0f, 70.0f},
                                              palette::kPanelLight, [self] {
                                                if (self) self->Back();
                                              }));
  HideWithoutAds(ActionButton(p, std::string(kind.prefix) + "FreeCoins", "+500 coins (video)",
                              {1.0f, 0.0f}, {-24.0f, 30.0f}, {320.0f, 70.0f}, palette::kAccent,
                              [self] {
                                if (self) self->coinadd();
                              })
                     .gameObject());
  list.ModeSelection = refs.modePanel;
  list.vehicleSelectionPanel = refs.garagePanel;
  list.loadingPanel = refs.loadingPanel;
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildLevelLists(MenuRefs& refs) {
  refs.careerLevels =
      BuildList(refs, {"levelSelection", "Career", "CAREER", 0, 20, palette::kPrimary});
  refs.kidsLevels =
      BuildList(refs, {"KidsLevelSelection", "Kids", "KIDS", 2, 10, {0.95f, 0.55f, 0.15f, 1.0f}});
  refs.raceLevels = BuildList(refs, {"Multiplayer", "Race", "RACE", 3, 10, palette::kNegative});
  // Level 1 of the career: the last first-run hint.
  auto* career = refs.careerLevels->GetComponent<LevelSelection>();
  // On the panel, over the first card: the strip does not slide while the tutorial runs.
  refs.levelHint = Hint(refs.careerLevels->transform(), "TutorialLevel", "Tap to drive!",
                        {0.5f, 0.5f}, {-430.0f, 215.0f});
  career->Tutorial.push_back(refs.levelHint);
}

}  // namespace game::menu
