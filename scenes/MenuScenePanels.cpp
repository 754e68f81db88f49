/*
 * Builds the mode chooser and the settings, daily reward, achievements and privacy popups as
 * object trees under the menu's canvas, and attaches the components that run them. The canvas in
 * `MenuRefs` must be set, and the main menu handle is copied while building, so it has to be
 * filled before these calls or the buttons that use it do nothing. After that, control arrives
 * through button callbacks, which hold handles and test them before calling `MainMenu`, `Settings`
 * or another component. The settings popup is put together from row helpers that pass back, or
 * store in a component, the marks and labels to be switched.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ads/RewardedOffer.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/AchievementsManager.h"
#include "menus/DailyRewards.h"
#include "menus/MainMenu.h"
#include "menus/Settings.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/widgets/MenuSceneWidgets.h"
#include "services/SoundManager.h"
#include "vehicles/controlswitch.h"

namespace game::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;
namespace palette = engine::UiPalette;

}  // namespace

// Lays four cards out from a table and leaves the panel hidden, with its handle in
// `refs.modePanel` so that other code can show it. A card's click ends in `MainMenu::SelectMode`,
// Back in `BackFromMode`.
void BuildModePanel(MenuRefs& refs) {
  GameObject& panel = FullScreen(*refs.canvas, "ModePanel");
  refs.modePanel = panel;
  Transform& p = panel.transform();
  // Copied out of `refs` because the callbacks run long after this call, when the caller's
  // `MenuRefs` may be gone.
  const Handle<MainMenu> m = refs.mainMenu;
  Label(p, "ModeTitle", "CHOOSE A MODE", 52, {0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 70.0f},
        palette::kText, true);
  const struct {
    const char* name;
    const char* title;
    const char* line;
    Color color;
    // The value handed to `SelectMode`. The card prints it plus one, so RACE is 3 in code and 4 on
    // screen. The player's level files use the same number 3 for a race.
    int mode;
  } modes[] = {
      {"ModeCareer", "CAREER", "20 stunt levels", palette::kPrimary, 0},
      {"ModeFree", "FREE RIDE", "6 minutes, nitro", palette::kPositive, 1},
      {"ModeKids", "KIDS", "10 short levels", palette::kAccent, 2},
      {"ModeRace", "RACE", "beat 3 rivals", palette::kNegative, 3},
  };
  // Cards are 270 wide on a step of 290, which leaves gaps of 20. Four of them land on -435, -145,
  // 145 and 435, centred on the panel; a fifth card would need a start of -580.
  float x = -435.0f;
  for (const auto& mode : modes) {
    // A copy for the callback to capture by value: `modes` is a local array and ends with this
    // function.
    const int number = mode.mode;
    engine::Button& card = ActionButton(p, mode.name, "", {0.5f, 0.5f}, {x, -10.0f},
                                        {270.0f, 330.0f}, mode.color, [m, number] {
                                          if (m) m->SelectMode(number);
                                        });
    Label(card.transform(), std::string(mode.name) + "Title", mode.title, 40, {0.5f, 0.5f},
          {0.0f, 40.0f}, {250.0f, 60.0f}, palette::kText, true);
    Label(card.transform(), std::string(mode.name) + "Line", mode.line, 22, {0.5f, 0.5f},
          {0.0f, -20.0f}, {250.0f, 40.0f}, palette::kText);
    Label(card.transform(), std::string(mode.name) + "Number", std::to_string(number + 1), 72,
          {0.5f, 0.0f}, {0.0f, 20.0f}, {250.0f, 90.0f}, {1.0f, 1.0f, 1.0f, 0.35f}, true);
    x += 290.0f;
  }
  engine::FocusScope::MarkCancel(ActionButton(p, "ModeBack", "Back", {0.0f, 0.0f}, {24.0f, 30.0f},
                                              {180.0f, 70.0f}, palette::kPanelLight, [m] {
                                                if (m) m->BackFromMode();
                                              }));
  // The hint repeats the career card's x of -435 to line up with it, so the two must be moved
  // together. Without a main menu there is no `Tutorial` list to hold it, and none is made.
  if (m) {
    m->Tutorial.push_back(
        Hint(p, "TutorialCareer", "Start your career", {0.5f, 0.5f}, {-435.0f, 210.0f}));
  }
  panel.SetActive(false);
}

namespace {

/// One choice of a settings row.
struct Choice {
  // Object name of the button. `ChoiceRow` appends "Lit" for the mark, so "SoundOn" gives
  // "SoundOnLit".
  const char* name;
  const char* label;
  Color color;
  // Moved into the button by `ChoiceRow`, which takes its choices by value.
  std::function<void()> click;
};
/// The lit marks of a row's two choices; the chosen one shows.
using Ticks = std::pair<Handle<GameObject>, Handle<GameObject>>;

/// A settings row: a caption and two choices, each carrying the lit mark it shows when chosen.
Ticks ChoiceRow(Transform& b, const char* caption, float y, Choice on, Choice off) {
  // The caption is also the stem of the label's object name, as in "SoundCaption", so two rows
  // with one caption would share a name.
  Label(b, std::string(caption) + "Caption", caption, 30, {0.0f, 1.0f}, {40.0f, y}, {200.0f, 70.0f},
        palette::kText, true)
      .SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::Button& onButton = ActionButton(b, on.name, on.label, {0.0f, 1.0f}, {300.0f, y},
                                          {170.0f, 70.0f}, on.color, std::move(on.click));
  engine::Button& offButton = ActionButton(b, off.name, off.label, {0.0f, 1.0f}, {490.0f, y},
                                           {170.0f, 70.0f}, off.color, std::move(off.click));
  // First belongs to `on`, second to `off`, and callers unpack the pair by position. The names are
  // still valid here because only `click` was moved out above. Which mark is lit is not decided
  // here; that is left to the caller or its component.
  return {Handle<GameObject>(LitMark(onButton, std::string(on.name) + "Lit")),
          Handle<GameObject>(LitMark(offButton, std::string(off.name) + "Lit"))};
}

/// An ON / OFF row calling `set` with 1 or 0.
Ticks OnOffRow(Transform& b, const char* caption, float y, const char* onName, const char* offName,
               Settings& settings, void (Settings::*set)(int)) {
  // The callbacks capture this handle instead of the reference, so they can test at click time
  // whether the component is still there.
  const Handle<Settings> s(settings);
  return ChoiceRow(b, caption, y,
                   {onName, "ON", palette::kPositive,
                    [s, set] {
                      // `set` is a pointer to member, which lets one helper serve both `SetSound`
                      // and `SetMusic`. The brackets around `->*` are required, since a call binds
                      // tighter.
                      if (s) (s.get()->*set)(1);
                    }},
                   {offName, "OFF", palette::kNegative, [s, set] {
                      if (s) (s.get()->*set)(0);
                    }});
}

/// Sound and music, each on or off.
void BuildSoundRows(Transform& b, Settings& settings) {
  auto [soundOn, soundOff] =
      OnOffRow(b, "Sound", -110.0f, "SoundOn", "SoundOff", settings, &Settings::SetSound);
  auto [musicOn, musicOff] =
      OnOffRow(b, "Music", -200.0f, "MusicOn", "MusicOff", settings, &Settings::SetMusic);
  // `Settings` receives the four marks to switch. Unlike the controls and ghosts rows, nothing
  // here lights the stored choice.
  settings.soundon = soundOn;
  settings.soundoff = soundOff;
  settings.musicon = musicOn;
  settings.musicoff = musicOff;
}

/// The quality level between "<" and ">": one label per level, the current one shown.
void BuildQualityRow(Transform& b, Settings& settings) {
  const Handle<Settings> s(settings);
  Label(b, "QualityCaption", "Quality", 30, {0.0f, 1.0f}, {40.0f, -290.0f}, {200.0f, 70.0f},
        palette::kText, true)
      .SetAlignment(engine::TextAnchor::MiddleLeft);
  // `back` is the object of the "<" button. It is unrelated to `Settings::Back`, which the popup's
  // Close button calls.
  settings.back = ActionButton(b, "QualityLeft", "<", {0.0f, 1.0f}, {300.0f, -290.0f},
                               {70.0f, 70.0f}, palette::kPrimary,
                               [s] {
                                 if (s) s->left();
                               })
                      .gameObject();
  settings.next = ActionButton(b, "QualityRight", ">", {0.0f, 1.0f}, {590.0f, -290.0f},
                               {70.0f, 70.0f}, palette::kPrimary,
                               [s] {
                                 if (s) s->right();
                               })
                      .gameObject();
  // The three labels share one spot between the arrows and are stored by level: LOW at index 0,
  // MEDIUM at 1, HIGH at 2. Keep this order, and keep one visible at a time, or the words print
  // over each other.
  for (const char* level : {"LOW", "MEDIUM", "HIGH"}) {
    settings.qyality.push_back(Label(b, std::string("Quality") + level, level, 32, {0.0f, 1.0f},
                                     {380.0f, -290.0f}, {200.0f, 70.0f}, palette::kAccent, true)
                                   .gameObject());
  }
}

/// The steering layout the levels show; the ticks start on the stored choice.
void BuildControlLayoutRow(Transform& b, GameObject& panel) {
  // Added to the popup's panel and not to the row, and before the buttons, because their callbacks
  // need a handle to it.
  auto& layout = panel.AddComponent<controlswitch>();
  const Handle<controlswitch> c(layout);
  auto [arrowsTick, wheelTick] = ChoiceRow(b, "Controls", -380.0f,
                                           {"ControlArrows", "ARROWS", palette::kPrimary,
                                            [c] {
                                              if (c) c->LeftRight();
                                            }},
                                           {"ControlWheel", "WHEEL", palette::kPrimary, [c] {
                                              if (c) c->Streeing();
                                            }});
  // Arrows first, wheel second, matching the stored index, where 1 is the wheel.
  layout.tick = {arrowsTick, wheelTick};
  // Index 1 means wheel and any other result lights the arrows, so exactly one mark starts lit.
  const bool wheel = ReadStoredIndex(PrefKeys::CarControl, kControlLayoutCount) == 1;
  arrowsTick->SetActive(!wheel);
  wheelTick->SetActive(wheel);
}

/// The best run's ghost beside the player, on or off.
void BuildGhostsRow(Transform& b) {
  // The callbacks must exist before `ChoiceRow` can return the marks they switch. They therefore
  // share this pair, which is empty at first and filled by the assignment below; the shared
  // pointer keeps it alive after this function returns. Capturing a plain local by value would
  // leave them with empty handles.
  auto ghostTicks = std::make_shared<Ticks>();
  const auto showGhosts = [ghostTicks](bool shown) {
    // The stored flag is inverted: 0 means the ghost is shown, 1 means it is off.
    engine::PlayerPrefs::SetInt(PrefKeys::GhostsOff, shown ? 0 : 1);
    if (ghostTicks->first) ghostTicks->first->SetActive(shown);
    if (ghostTicks->second) ghostTicks->second->SetActive(!shown);
  };
  *ghostTicks = ChoiceRow(b, "Ghosts", -470.0f,
                          {"GhostsOn", "ON", palette::kPositive,
                           [showGhosts] {
                             SoundManager::Click();
                             showGhosts(true);
                           }},
                          {"GhostsOff", "OFF", palette::kNegative, [showGhosts] {
                             SoundManager::Click();
                             showGhosts(false);
                           }});
  // Any stored value other than 1 counts as shown. The marks are then set directly, as calling
  // `showGhosts` would write the preference again just for building the menu.
  const bool ghosts = engine::PlayerPrefs::GetInt(PrefKeys::GhostsOff) != 1;
  ghostTicks->first->SetActive(ghosts);
  ghostTicks->second->SetActive(!ghosts);
}

/// "Keys & pad": the key bindings open over the settings, which stay below.
void BuildKeysRow(Transform& b, MenuRefs& refs) {
  // Built on the canvas and not inside the settings box, so it is a popup of its own that can open
  // while the settings stay active.
  const Handle<GameObject> bindings(BuildControlsPanel(*refs.canvas));
  // Starts the right-hand column: x 680 clears the choice buttons on the left, which reach 490 +
  // 170 = 660.
  Label(b, "KeysCaption", "Keys & pad", 30, {0.0f, 1.0f}, {680.0f, -110.0f}, {220.0f, 70.0f},
        palette::kText, true)
      .SetAlignment(engine::TextAnchor::MiddleLeft);
  ActionButton(b, "ControlsOpen", "CHANGE", {0.0f, 1.0f}, {940.0f, -110.0f}, {260.0f, 70.0f},
               palette::kPrimary, [bindings] {
                 SoundManager::Click();
                 if (bindings) bindings->SetActive(true);
               });
}

}  // namespace

// Creates the popup and its `Settings` first, since the sound and quality rows store their marks,
// buttons and labels in that component, and then adds the rows from top to bottom at steps of 90
// units.
void BuildSettingsPanel(MenuRefs& refs) {
  engine::Image& box = Popup(*refs.canvas, "SettingsPanel", {1240.0f, 616.0f});
  // `Popup` returns the inner box. Its parent is the object to show and hide, while the rows go
  // into the box.
  GameObject& panel = box.transform().parent()->gameObject();
  Transform& b = box.transform();
  Label(b, "SettingsTitle", "SETTINGS", 44, {0.5f, 1.0f}, {0.0f, -24.0f}, {600.0f, 60.0f},
        palette::kText, true);
  auto& settings = panel.AddComponent<Settings>();
  const Handle<Settings> s(settings);
  BuildSoundRows(b, settings);
  BuildQualityRow(b, settings);
  BuildControlLayoutRow(b, panel);
  BuildGhostsRow(b);
  engine::FocusScope::MarkCancel(ActionButton(b, "SettingsClose", "Close", {0.5f, 0.0f},
                                              {0.0f, 12.0f}, {240.0f, 60.0f}, palette::kPrimary,
                                              [s] {
                                                if (s) s->Back();
                                              }));
  panel.SetActive(false);
  // Gives the main menu the outer panel to open. With no main menu the popup is still built, but
  // nothing here can show it.
  if (refs.mainMenu) refs.mainMenu->settingsPanel = panel;
  // These last two rows are added while the panel is already inactive; they hang under the box and
  // so appear together with it.
  BuildDisplayRows(b, panel);
  BuildKeysRow(b, refs);
}

// Fills `DailyRewards` with its tiles, timer text and claim button, then returns the outer panel
// hidden so that the caller can wire up its opening. Claiming goes to `DailyRewards`, doubling to
// `MainMenu`.
GameObject& BuildDailyRewardPanel(MenuRefs& refs) {
  engine::Image& box = Popup(*refs.canvas, "DailyRewardPanel", {1100.0f, 520.0f});
  GameObject& panel = box.transform().parent()->gameObject();
  Transform& b = box.transform();
  Label(b, "DailyTitle", "DAILY REWARD", 44, {0.5f, 1.0f}, {0.0f, -22.0f}, {700.0f, 60.0f},
        palette::kText, true);
  auto& rewards = box.gameObject().AddComponent<DailyRewards>();
  const Handle<DailyRewards> r(rewards);
  const Handle<MainMenu> m = refs.mainMenu;
  // Label texts, one per day, read by index below: `kDays` must not exceed these seven entries.
  // They are only shown here, so a changed prize has to be changed where it is granted as well.
  const char* prizes[] = {"5000",  "Vehicle #4",  "10000",           "20000",
                          "40000", "Vehicle #16", "100000 + #18 #19"};
  for (int d = 0; d < DailyRewards::kDays; ++d) {
    // Object names and captions count days from 1, `d` from 0. Tiles are 140 wide on a step of
    // 150: day 1 starts at 30 and day 7 at 930, ending at 1070 and leaving 30 free in the 1100
    // box.
    engine::Image& tile =
        Panel(b, "DayTile" + std::to_string(d + 1), {140.0f, 190.0f}, {0.0f, 1.0f},
              {30.0f + 150.0f * static_cast<float>(d), -100.0f}, palette::kPanelLight);
    Label(tile.transform(), "DayTileDay" + std::to_string(d + 1), "DAY " + std::to_string(d + 1),
          24, {0.5f, 1.0f}, {0.0f, -10.0f}, {130.0f, 40.0f}, palette::kText, true);
    Label(tile.transform(), "DayTilePrize" + std::to_string(d + 1), prizes[d], 24, {0.5f, 0.5f},
          {0.0f, -20.0f}, {130.0f, 100.0f}, palette::kText, true)
        .SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Pushed in day order, so index 0 is day 1.
    rewards.dayTiles.push_back(tile.gameObject());
  }
  rewards.timerText = Label(b, "DailyTimerText", "", 28, {0.5f, 0.0f}, {0.0f, 150.0f},
                            {800.0f, 50.0f}, palette::kAccent, true);
  rewards.claimButton = ActionButton(b, "DailyClaim", "CLAIM", {0.5f, 0.0f}, {-250.0f, 40.0f},
                                     {240.0f, 84.0f}, palette::kPositive, [r] {
                                       if (r) r->Claim();
                                     });
  // Passed through `HideWithoutAds` because doubling is paid for with a video.
  HideWithoutAds(ActionButton(b, "DailyDouble", "DOUBLE (video)", {0.5f, 0.0f}, {40.0f, 40.0f},
                              {300.0f, 84.0f}, palette::kAccent,
                              [m] {
                                if (m) m->RewardDouble();
                              })
                     .gameObject());
  const Handle<GameObject> self(panel);
  engine::FocusScope::MarkCancel(ActionButton(b, "DailyClose", "Close", {1.0f, 0.0f},
                                              {-30.0f, 40.0f}, {180.0f, 84.0f},
                                              palette::kPanelLight, [self] {
                                                if (self) self->SetActive(false);
                                              }));
  panel.SetActive(false);
  return panel;
}

// Builds the list popup, one row per achievement, and hangs the badge and the manager on `opener`.
// The manager's `achievements` vector is filled in row order, and that index is what a CLAIM click
// sends back.
void BuildAchievements(MenuRefs& refs, engine::Button& opener) {
  engine::Image& box = Popup(*refs.canvas, "AchievementsPanel", {900.0f, 600.0f});
  Place(box.gameObject(), {0.5f, 0.5f}, {0.0f, -24.0f}, {900.0f, 600.0f});
  GameObject& panel = box.transform().parent()->gameObject();
  Transform& b = box.transform();
  Label(b, "AchievementsTitle", "ACHIEVEMENTS", 40, {0.5f, 1.0f}, {0.0f, -14.0f}, {800.0f, 56.0f},
        palette::kText, true);
  // On the main panel's button, so the badge is counted whenever the main panel shows.
  auto& manager = opener.gameObject().AddComponent<AchievementsManager>();
  const Handle<AchievementsManager> h(manager);
  // A child of the button, so it shows and hides with it. The radius of 14 is half of the 28 unit
  // size, which makes it round.
  engine::Image& badge =
      UiFactory::CreateImage(opener.transform(), "AchievementsBadge", {}, palette::kNegative);
  badge.SetCornerRadius(14.0f);
  // Lets clicks on the badge's image reach the button beneath it.
  badge.SetRaycastTarget(false);
  Place(badge.gameObject(), {1.0f, 1.0f}, {10.0f, 10.0f}, {28.0f, 28.0f});
  Label(badge.transform(), "AchievementsBadgeText", "!", 22, {0.5f, 0.5f}, {0, 0}, {28, 28},
        palette::kText, true);
  manager.notification = badge.gameObject();
  // The position in this table is the achievement's number, used for the row, the claim and the
  // manager's vector. Reordering entries changes which text belongs to which claim, and
  // `kAchievementCount` must not exceed the eight entries.
  const struct {
    const char* text;
    int reward;
  } entries[] = {{"Finish a level in 100 s", 1000}, {"Play for 10 minutes", 1000},
                 {"Get vehicle #3", 1500},          {"Play for 20 minutes", 2000},
                 {"Open career level 5", 2000},     {"Earn 50000 coins", 5000},
                 {"Open career level 15", 5000},    {"Gold on every level", 0}};
  // Eight rows between the title and Close.
  float y = -76.0f;
  for (int i = 0; i < kAchievementCount; ++i) {
    const std::string n = std::to_string(i);
    engine::Image& row = Panel(b, "AchievementRow" + n, {840.0f, 50.0f}, {0.5f, 1.0f}, {0.0f, y},
                               palette::kPanelLight);
    Label(row.transform(), "AchievementText" + n, entries[i].text, 26, {0.0f, 0.5f}, {20.0f, 0.0f},
          {440.0f, 60.0f}, palette::kText, true)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    // Medals are for pride: their achievement names no coins.
    const int reward = entries[i].reward;
    // A reward of 0 gives an empty label instead of "0"; the manager still receives the 0 below.
    Label(row.transform(), "AchievementReward" + n, reward > 0 ? std::to_string(reward) : "", 28,
          {0.0f, 0.5f}, {470.0f, 0.0f}, {120.0f, 60.0f}, palette::kAccent, true);
    Achievements a;
    a.reward = entries[i].reward;
    a.claimButton = ActionButton(row.transform(), "ClaimAchievement" + n, "CLAIM", {1.0f, 0.5f},
                                 {-8.0f, 0.0f}, {200.0f, 42.0f}, palette::kPositive,
                                 [h, i] {
                                   if (h) h->ClaimAchievement(i);
                                 })
                        .gameObject();
    // Despite its name this holds a text object. It and the tick occupy the same right-hand end of
    // the row as the CLAIM button, and none of the three is hidden here, so the manager has to
    // choose what shows.
    a.claimedImage = Label(row.transform(), "AchievementClaimed" + n, "CLAIMED", 24, {1.0f, 0.5f},
                           {-60.0f, 0.0f}, {150.0f, 54.0f}, palette::kPositive, true)
                         .gameObject();
    engine::Image& tick =
        UiFactory::CreateImage(row.transform(), "AchievementTick" + n, {}, palette::kPositive);
    tick.SetCornerRadius(16.0f);
    tick.SetRaycastTarget(false);
    Place(tick.gameObject(), {1.0f, 0.5f}, {-10.0f, 0.0f}, {36.0f, 36.0f});
    a.tick = tick.gameObject();
    manager.achievements.push_back(a);
    // Rows are 50 high on a step of 56. The eighth starts at -76 - 7 * 56 = -468 and ends at -518;
    // Close, 60 high and 16 above the bottom of the 600 box, begins at -524. A ninth row would
    // cover it.
    y -= 56.0f;
  }
  const Handle<GameObject> self(panel);
  engine::FocusScope::MarkCancel(ActionButton(b, "AchievementsClose", "Close", {0.5f, 0.0f},
                                              {0.0f, 16.0f}, {200.0f, 60.0f}, palette::kPanelLight,
                                              [self] {
                                                if (self) self->SetActive(false);
                                              }));
  // Adds to whatever the button already does on a click.
  opener.onClick.AddListener([self] {
    if (self) self->SetActive(true);
  });
  panel.SetActive(false);
}

// Returns the panel without hiding it, unlike the other popups here, so the caller decides when it
// shows. No button is marked as cancel: the choices are reading the policy or accepting.
GameObject& BuildPrivacyPanel(MenuRefs& refs) {
  engine::Image& box = Popup(*refs.canvas, "PrivacyPanel", {760.0f, 420.0f});
  GameObject& panel = box.transform().parent()->gameObject();
  Transform& b = box.transform();
  const Handle<MainMenu> m = refs.mainMenu;
  Label(b, "PrivacyTitle", "YOUR PRIVACY", 44, {0.5f, 1.0f}, {0.0f, -24.0f}, {700.0f, 60.0f},
        palette::kText, true);
  Label(b, "PrivacyText",
        "Skyramp shows ads and counts game events to improve the game. Read the policy, then "
        "accept to play.",
        26, {0.5f, 0.5f}, {0.0f, 20.0f}, {660.0f, 150.0f}, palette::kTextMuted)
      .SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  ActionButton(b, "PrivacyRead", "Read policy", {0.5f, 0.0f}, {-150.0f, 30.0f}, {260.0f, 80.0f},
               palette::kPanelLight, [m] {
                 if (m) m->privacypolicybtn();
               });
  // The callback does not close the panel itself; what follows acceptance is up to
  // `privacypolicyaccept`.
  ActionButton(b, "PrivacyAccept", "ACCEPT", {0.5f, 0.0f}, {150.0f, 30.0f}, {260.0f, 80.0f},
               palette::kPositive, [m] {
                 if (m) m->privacypolicyaccept();
               });
  return panel;
}

}  // namespace game::menu
