#include "editor/ui/EditorToolbar.h"

#include <functional>
#include <string>

#include "editor/ui/EditorWidgets.h"
#include "editor/ui/PreviewOverlays.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Vector2;
namespace palette = engine::UiPalette;

namespace {
constexpr float kHeight = 52.0f;
constexpr Vector2 kButton{94.0f, 38.0f};
constexpr int kLabelSize = 16;
constexpr float kStep = kButton.x + 6.0f;
}  // namespace

EditorToolbar& EditorToolbar::Create(engine::Transform& canvas, EditorController& editor,
                                     engine::GameObject& openPanel) {
  engine::Image& bar = editor::PanelAt(canvas, "Toolbar", {0.0f, 1.0f}, {}, {});
  engine::RectTransform& rect = engine::RectTransform::Require(bar.gameObject());
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetOffsetMin({8.0f, -8.0f - kHeight});
  rect.SetOffsetMax({-8.0f, -8.0f});
  EditorToolbar& toolbar = bar.gameObject().AddComponent<EditorToolbar>();
  engine::Transform& t = bar.transform();
  const engine::Handle<EditorController> e(editor);
  const engine::Handle<engine::GameObject> open(openPanel);
  struct Action {
    const char* name;
    const char* label;
    std::function<void()> run;
    engine::Handle<engine::Button>* keep;
  };
  const Action actions[] = {
      {"OpenButton", "Open",
       [open] {
         if (open) open->SetActive(true);
       },
       nullptr},
      {"SaveButton", "Save",
       [e] {
         if (e) e->Save();
       },
       &toolbar.save_},
      {"UndoButton", "Undo",
       [e] {
         if (e) e->Undo();
       },
       &toolbar.undo_},
      {"RedoButton", "Redo",
       [e] {
         if (e) e->Redo();
       },
       &toolbar.redo_},
      {"LineButton", "Line",
       [e] {
         if (e) e->ToggleCentreLine();
       },
       &toolbar.line_},
      {"CatchersButton", "Catchers",
       [e] {
         if (e) e->ToggleCatchers();
       },
       &toolbar.catchers_},
      {"RespawnsButton", "Respawns",
       [e] {
         if (e) e->ToggleRespawns();
       },
       &toolbar.respawns_},
      {"FrameButton", "Frame",
       [e] {
         if (e) e->FrameSelection();
       },
       nullptr},
      {"DriveButton", "Drive",
       [e] {
         if (e) e->Drive(false);
       },
       &toolbar.drive_},
      {"AutopilotButton", "Autopilot",
       [e] {
         if (e) e->Drive(true);
       },
       &toolbar.autopilot_},
      {"TimesButton", "Times",
       [e] {
         if (e) e->SetTimesFromRun();
       },
       &toolbar.times_},
  };
  float x = 8.0f;
  for (const Action& a : actions) {
    engine::Button& button =
        editor::ButtonAt(t, a.name, a.label, {0.0f, 0.5f}, {x, 0.0f}, kButton, a.run);
    button.GetComponentInChildren<engine::Text>(true)->SetFontSize(kLabelSize);
    if (a.keep) *a.keep = button;
    x += kStep;
  }
  editor::ButtonAt(
      t, "MenuButton", "Menu", {1.0f, 0.5f}, {-8.0f, 0.0f}, kButton,
      [e] {
        if (e) e->LeaveToMenu();
      },
      palette::kNegative);
  // What just happened, on a strip over the top of the view.
  engine::Image& strip =
      editor::PanelAt(canvas, "StatusStrip", {0.0f, 1.0f}, {306.0f, -68.0f}, {628.0f, 26.0f});
  strip.SetColor({0.05f, 0.06f, 0.09f, 0.6f});
  strip.SetRaycastTarget(false);
  toolbar.title_ = editor::TextAt(strip.transform(), "LevelName", "", {0.0f, 0.5f}, {8.0f, 0.0f},
                                  {230.0f, 26.0f}, engine::TextAnchor::MiddleLeft);
  toolbar.title_->SetBold(true);
  toolbar.title_->SetFontSize(16);
  toolbar.status_ = editor::TextAt(strip.transform(), "Status", "", {0.0f, 0.5f}, {244.0f, 0.0f},
                                   {376.0f, 26.0f}, engine::TextAnchor::MiddleLeft);
  toolbar.status_->SetFontSize(16);
  toolbar.status_->SetResizeTextForBestFit(true);
  toolbar.status_->SetBestFitRange(11, 16);
  return toolbar;
}

void EditorToolbar::Refresh(EditorController& editor) {
  LevelDocument* document = editor.document();
  title_->SetText(!document ? "No level open"
                            : document->path().filename().string() +
                                  (document->modified() ? " (changed)" : ""));
  status_->SetText(editor.status());
  save_->SetInteractable(document != nullptr);
  undo_->SetInteractable(document && document->CanUndo());
  redo_->SetInteractable(document && document->CanRedo());
  drive_->SetInteractable(document != nullptr);
  autopilot_->SetInteractable(document != nullptr);
  times_->SetInteractable(document && editor.finishedRun().has_value());
  const PreviewOverlays* overlays = editor.overlays.get();
  const auto on = [](bool shown) { return shown ? palette::kPrimary : palette::kPanelLight; };
  editor::SetColor(*line_, on(overlays && overlays->showCentreLine));
  editor::SetColor(*catchers_, on(overlays && overlays->showCatchers));
  editor::SetColor(*respawns_, on(overlays && overlays->showRespawns));
}

}  // namespace game
