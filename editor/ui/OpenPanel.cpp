/*
 * Offers the ways to begin editing: four buttons that start a new level by mode, and two scrolling
 * columns of files to open. Create lays out the fixed parts and keeps the columns' content rects;
 * enabling the panel runs ListLevels, which refills both through Fill. The buttons act on the
 * controller by handle and then hide the panel.
 */
#include "editor/ui/OpenPanel.h"

#include <filesystem>
#include <string>
#include <vector>

#include "editor/ui/EditorWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/level/LevelLoader.h"

namespace game {

using engine::Vector2;
namespace palette = engine::UiPalette;

namespace {

constexpr Vector2 kSize{820.0f, 560.0f};
constexpr float kColumn = 390.0f;
constexpr float kLine = 32.0f;

// Adds a caption with a vertical scroll view below it and returns the view's content, the rect
// that Fill later fills with buttons.
engine::RectTransform& Column(engine::Transform& parent, const std::string& name,
                              const std::string& caption, float x) {
  editor::TextAt(parent, name + "Caption", caption, {0.0f, 1.0f}, {x, -118.0f}, {kColumn, 28.0f})
      .SetBold(true);
  engine::ScrollRect& scroll =
      engine::UiFactory::CreateScrollView(parent, name, {kColumn, 340.0f}, {kColumn, 0.0f});
  engine::UiFactory::Place(engine::RectTransform::Require(scroll.gameObject()), {0.0f, 1.0f},
                           {x, -150.0f}, {kColumn, 340.0f});
  scroll.SetHorizontal(false);
  return *scroll.content();
}

// Replaces the column's buttons with one for each file, in the order given.
void Fill(engine::RectTransform& content, const std::vector<std::filesystem::path>& files,
          const engine::Handle<EditorController>& editor, const engine::Handle<OpenPanel>& panel) {
  // Counting down keeps the indices still to visit valid even if a child leaves the list as it is
  // destroyed.
  for (int i = content.transform().childCount() - 1; i >= 0; --i) {
    engine::Object::Destroy(&content.transform().GetChild(i)->gameObject());
  }
  // The content's height sets how far the view scrolls: 20 files make 20 * 32 = 640 units in a
  // view 340 tall.
  content.SetSizeDelta({kColumn, static_cast<float>(files.size()) * kLine});
  float y = 0.0f;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    editor::ButtonAt(content.transform(), "Open " + name, name, {0.0f, 1.0f}, {0.0f, y},
                     {kColumn - 8.0f, kLine - 3.0f}, [editor, panel, file] {
                       // The panel hides only when Open reports success; otherwise it stays up for
                       // another choice.
                       if (editor && editor->Open(file) && panel)
                         panel->gameObject().SetActive(false);
                     });
    y -= kLine;
  }
}

// Asks for a name for each mode from 0 to 3 and each index from 0 to 20, skipping the empty names.
// The files themselves are not looked up on disk here.
std::vector<std::filesystem::path> ShippedLevels() {
  std::vector<std::filesystem::path> files;
  for (int mode = 0; mode < 4; ++mode) {
    for (int index = 0; index <= 20; ++index) {
      const std::string name = LevelFileName(mode, index);
      if (!name.empty()) files.push_back(LevelDirectory() / name);
    }
  }
  return files;
}

}  // namespace

OpenPanel& OpenPanel::Create(engine::Transform& canvas, EditorController& editor) {
  engine::Transform& t =
      editor::PopupAt(canvas, "OpenPanel", kSize, "Open a level, or start a new one");
  OpenPanel& self = t.parent()->gameObject().AddComponent<OpenPanel>();
  self.editor_ = editor;
  const engine::Handle<EditorController> e(editor);
  const engine::Handle<OpenPanel> me(self);
  // The position in this array is the mode number passed to New, so the order matters.
  const char* modes[] = {"New career", "New free map", "New kids", "New race"};
  for (int mode = 0; mode < 4; ++mode) {
    editor::ButtonAt(
        t, "NewLevel" + std::to_string(mode), modes[mode], {0.0f, 1.0f},
        {16.0f + static_cast<float>(mode) * 198.0f, -60.0f}, {190.0f, 40.0f},
        [e, me, mode] {
          if (!e) return;
          e->New(mode);
          if (me) me->gameObject().SetActive(false);
        },
        palette::kPositive);
  }
  self.mine_ = Column(t, "MyLevels", "My levels", 16.0f);
  self.shipped_ = Column(t, "ShippedLevels", "Shipped levels (opened as a copy)", 414.0f);
  return self;
}

void OpenPanel::OnEnable() {
  ListLevels();
}

void OpenPanel::ListLevels() {
  const engine::Handle<OpenPanel> me(*this);
  // The handles are empty until Create has made the columns, so an enable that comes earlier does
  // nothing.
  if (mine_) Fill(*mine_, PlayerLevelFiles(), editor_, me);
  if (shipped_) Fill(*shipped_, ShippedLevels(), editor_, me);
}

}  // namespace game
