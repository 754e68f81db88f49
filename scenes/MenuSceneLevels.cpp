#include <string>

#include "ads/RewardedOffer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/LevelSelection.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/MenuSceneWidgets.h"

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

struct ListKind {
  const char* objectName;  // the name the panel's component reads
  const char* prefix;      // button names: "CareerLevel1", ...
  const char* title;
  int levels;
  Color color;
};

GameObject& BuildList(MenuRefs& refs, const ListKind& kind) {
  GameObject& panel = GameObject::Create(kind.objectName);
  panel.transform().SetParent(refs.canvas, false);
  engine::RectTransform::Require(panel).StretchToParent();
  engine::Transform& p = panel.transform();
  auto& list = panel.AddComponent<LevelSelection>();
  const Handle<LevelSelection> self(list);

  Label(p, std::string(kind.prefix) + "Title", kind.title, 52, {0.5f, 1.0f}, {0.0f, -70.0f},
        {900.0f, 70.0f}, palette::kText, true);
  const float contentWidth = kSpacing * static_cast<float>(kind.levels) + 2.0f * kFirstCard;
  engine::ScrollRect& scroll = UiFactory::CreateScrollView(
      p, std::string(kind.prefix) + "Scroll", {1280.0f, 400.0f}, {contentWidth, 400.0f});
  scroll.SetVertical(false);
  Place(scroll.gameObject(), {0.5f, 0.5f}, {0.0f, -10.0f}, {1280.0f, 400.0f});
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
    engine::Image& lock =
        UiFactory::CreateImage(card.transform(), name + "Lock", {}, {0.12f, 0.14f, 0.20f, 0.97f});
    lock.SetRaycastTarget(false);
    lock.transform().SetSiblingIndex(1);
    engine::RectTransform::Require(lock.gameObject()).StretchToParent();
    Label(lock.transform(), name + "LockText", "LOCKED", 34, {0.5f, 0.5f}, {0.0f, -90.0f},
          {300.0f, 60.0f}, palette::kTextMuted, true);
    Label(card.transform(), name + "Caption", "LEVEL", 30, {0.5f, 1.0f}, {0.0f, -30.0f},
          {300.0f, 40.0f}, palette::kText, true);
    Label(card.transform(), name + "Number", std::to_string(i + 1), 120, {0.5f, 0.5f},
          {0.0f, 10.0f}, {300.0f, 150.0f}, palette::kText, true);
    list.levelButtons.push_back(card);
  }

  ActionButton(p, std::string(kind.prefix) + "Back", "Back", {0.0f, 0.0f}, {24.0f, 30.0f},
               {180.0f, 70.0f}, palette::kPanelLight, [self] {
                 if (self) self->Back();
               });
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
      BuildList(refs, {"levelSelection", "Career", "CAREER", 20, palette::kPrimary});
  refs.kidsLevels =
      BuildList(refs, {"KidsLevelSelection", "Kids", "KIDS", 10, {0.95f, 0.55f, 0.15f, 1.0f}});
  refs.raceLevels = BuildList(refs, {"Multiplayer", "Race", "RACE", 10, palette::kNegative});
  // Level 1 of the career: the last first-run hint.
  auto* career = refs.careerLevels->GetComponent<LevelSelection>();
  // On the panel, over the first card: the strip does not slide while the tutorial runs.
  refs.levelHint = Hint(refs.careerLevels->transform(), "TutorialLevel", "Tap to drive!",
                        {0.5f, 0.5f}, {-430.0f, 215.0f});
  career->Tutorial.push_back(refs.levelHint);
}

}  // namespace game::menu
