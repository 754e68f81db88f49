// "My levels": the player's own level files, played like any other level from their file.
#include <cstdio>
#include <string>

#include "common/PrefKeys.h"
#include "editor/LevelDocument.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/LevelFileRun.h"
#include "levelplay/Medals.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/widgets/MenuSceneWidgets.h"
#include "services/SoundManager.h"

namespace game::menu {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::PlayerPrefs;
namespace palette = engine::UiPalette;

// Distance from one row to the next. The button takes 12 less, so it is 72 high with a gap of 12.
constexpr float kRowHeight = 84.0f;
constexpr float kRowWidth = 1000.0f;
// Indexed by a level's `mode`, so the order must follow the mode numbers 0 to 3.
constexpr const char* kModeNames[] = {"CAREER", "FREE MAP", "KIDS", "RACE"};

/// The right-hand line of a level's row: its best time and medal, or why it cannot be played.
std::string RecordLine(const std::string& file) {
  // Records are keyed by file name, not by path or title: renaming a file loses its record from
  // view, while changing its title keeps it.
  const int bestMs = PlayerPrefs::GetInt(PrefKeys::FileBestTime(file), 0);
  // Zero stands for no time stored, and a negative value is treated the same way.
  if (bestMs <= 0) return "NOT DRIVEN YET";
  char text[48];
  // Stored in milliseconds and shown in seconds with two decimals: 83456 becomes "BEST 83.46 s".
  // Even the largest 32-bit value fits the buffer.
  std::snprintf(text, sizeof text, "BEST %.2f s", static_cast<double>(bestMs) / 1000.0);
  const Medal medal = StoredMedal(PlayerPrefs::GetInt(PrefKeys::FileBestMedal(file)));
  return medal == Medal::None ? text : std::string(text) + "  ·  " + std::string(MedalName(medal));
}

// Loads the file while the menu is being built, to learn its title, its mode and whether it can be
// played. A file that fails still gets a row, so the player sees that it was found.
void Row(engine::Transform& content, int row, const std::filesystem::path& path,
         const Handle<GameObject>& loading) {
  const std::string file = path.filename().string();
  const LevelLoadResult loaded = LoadLevelFile(path, kModeFromFile, 0);
  // False for a file that failed to load, so `mode` is read only from a real level.
  const bool race = loaded.level && loaded.level->mode == 3;
  const std::string name = "MyLevel" + std::to_string(row + 1);
  // Row 0 starts at -12, row 1 at -96, row 2 at -180. The callback keeps the path and the race
  // flag by value, so the scene choice is the one made at build time.
  engine::Button& button = ActionButton(
      content, name, "", {0.5f, 1.0f}, {0.0f, -12.0f - kRowHeight * static_cast<float>(row)},
      {kRowWidth, kRowHeight - 12.0f}, palette::kPanelLight, [path, loading, race] {
        // The request comes before the scene load, so the run is already chosen when the new scene
        // starts. It passes the path, not the level parsed above.
        LevelFileRuns::Request({path});
        if (loading) loading->SetActive(true);
        // Races have a scene of their own, 3; the other modes share scene 2.
        engine::SceneManager::LoadSceneAsync(race ? 3 : 2);
        SoundManager::Click();
      });
  // Falls back to the file name without its extension when the level has no title or did not load.
  const std::string title =
      loaded.level && !loaded.level->title.empty() ? loaded.level->title : path.stem().string();
  Label(button.transform(), name + "Title", title, 30, {0.0f, 0.5f}, {24.0f, 12.0f},
        {560.0f, 40.0f}, palette::kText, true);
  Label(button.transform(), name + "Mode",
        loaded.level ? std::string(kModeNames[loaded.level->mode]) + "  ·  " + file : file, 20,
        {0.0f, 0.5f}, {24.0f, -20.0f}, {560.0f, 28.0f}, palette::kTextMuted);
  std::string record = race ? "RACE" : RecordLine(file);
  // Comes last so that it overrides the record text, which a broken file may still have from
  // earlier runs.
  if (!loaded.level) record = "CANNOT BE PLAYED";
  Label(button.transform(), name + "Record", record, 22, {1.0f, 0.5f}, {-24.0f, 0.0f},
        {400.0f, 40.0f}, loaded.level ? palette::kText : palette::kNegative, true);
  // A broken file says so here; its one error line comes in the log, as a level slot's does.
  button.SetInteractable(loaded.level.has_value());
}

}  // namespace

// `refs.loadingPanel` and `refs.careerLevels` must be filled before this call, as their handles
// are copied into the callbacks. The folder is read once here, so files added later appear only
// when the menu is built again.
void BuildPlayerLevels(MenuRefs& refs) {
  GameObject& panel = FullScreen(*refs.canvas, "MyLevels", false);
  engine::Transform& p = panel.transform();
  Label(p, "MyLevelsTitle", "MY LEVELS", 52, {0.5f, 1.0f}, {0.0f, -70.0f}, {900.0f, 70.0f},
        palette::kText, true);
  const std::vector<std::filesystem::path> files = PlayerLevelFiles();
  // Counts at least one row, leaving room for the message about an empty list: no files give 108,
  // three give 276. From five files on, at 444, the content is taller than the 440 view.
  const float height = std::max(1.0f, static_cast<float>(files.size())) * kRowHeight + 24.0f;
  engine::ScrollRect& scroll = engine::UiFactory::CreateScrollView(
      p, "MyLevelsScroll", {kRowWidth + 40.0f, 440.0f}, {kRowWidth + 40.0f, height});
  scroll.SetHorizontal(false);
  Place(scroll.gameObject(), {0.5f, 0.5f}, {0.0f, -10.0f}, {kRowWidth + 40.0f, 440.0f});
  engine::Transform& content = scroll.content()->transform();
  for (std::size_t i = 0; i < files.size(); ++i) {
    Row(content, static_cast<int>(i), files[i], refs.loadingPanel);
  }
  if (files.empty()) {
    Label(content, "MyLevelsEmpty", "No levels of your own yet: build one in the editor.", 28,
          {0.5f, 1.0f}, {0.0f, -40.0f}, {kRowWidth, 40.0f}, palette::kTextMuted);
  }
  const Handle<GameObject> self(panel), career = refs.careerLevels;
  // Back returns to the career list, the reverse of the "My levels" button below.
  engine::FocusScope::MarkCancel(ActionButton(p, "MyLevelsBack", "Back", {0.0f, 0.0f},
                                              {24.0f, 30.0f}, {180.0f, 70.0f}, palette::kPanelLight,
                                              [self, career] {
                                                if (self) self->SetActive(false);
                                                if (career) career->SetActive(true);
                                                SoundManager::Click();
                                              }));
  // Without a career list there is nowhere to put the opening button; the panel stays built but
  // has no opener here.
  if (!career) return;
  ActionButton(career->transform(), "CareerMyLevels", "My levels", {0.5f, 0.0f}, {0.0f, 30.0f},
               {240.0f, 70.0f}, palette::kPrimary, [self, career] {
                 if (career) career->SetActive(false);
                 if (self) self->SetActive(true);
                 SoundManager::Click();
               });
}

}  // namespace game::menu
