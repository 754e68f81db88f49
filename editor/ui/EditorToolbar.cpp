/*
 * Builds the editor's top bar and the strip below it, and keeps both in step with the editor.
 * Create lays out the buttons from one table and stores handles to those whose look changes later,
 * along with the strip's two texts. Clicks go to the EditorController through a handle that is
 * tested when the click comes. State flows back through Refresh, which reads the document, the
 * finished run and the overlays, and relies on the handles that Create has filled in.
 */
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
// The pitch from one button to the next: 94 wide plus a gap of 6 makes 100.
constexpr float kStep = kButton.x + 6.0f;

/// A click running `action` on the editor, if it is still there.
template <typename R>
std::function<void()> Call(const engine::Handle<EditorController>& e,
                           R (EditorController::*action)()) {
  // What the action returns is dropped; R lets methods of differing return types share this
  // helper.
  return [e, action] {
    if (e) (e.get()->*action)();
  };
}

/// The level's name and what just happened, on a strip over the top of the view.
struct StatusStrip {
  engine::Text* title;
  engine::Text* status;
};
// The strip hangs on `canvas`, not on the bar: its -68 lies 8 below the bar's lower edge at -60.
StatusStrip BuildStatusStrip(engine::Transform& canvas) {
  engine::Image& strip =
      editor::PanelAt(canvas, "StatusStrip", {0.0f, 1.0f}, {306.0f, -68.0f}, {628.0f, 26.0f});
  strip.SetColor({0.05f, 0.06f, 0.09f, 0.6f});
  // The strip lies over the 3D view, so it must not catch clicks meant for what is behind it.
  strip.SetRaycastTarget(false);
  engine::Text& title =
      editor::TextAt(strip.transform(), "LevelName", "", {0.0f, 0.5f}, {8.0f, 0.0f},
                     {230.0f, 26.0f}, engine::TextAnchor::MiddleLeft);
  title.SetBold(true);
  title.SetFontSize(16);
  engine::Text& status =
      editor::TextAt(strip.transform(), "Status", "", {0.0f, 0.5f}, {244.0f, 0.0f}, {376.0f, 26.0f},
                     engine::TextAnchor::MiddleLeft);
  status.SetFontSize(16);
  // Messages vary in length, so the text may shrink from 16 down to 11 to fit its box.
  status.SetResizeTextForBestFit(true);
  status.SetBestFitRange(11, 16);
  return {&title, &status};
}

}  // namespace

EditorToolbar& EditorToolbar::Create(engine::Transform& canvas, EditorController& editor,
                                     engine::GameObject& openPanel) {
  engine::Image& bar = editor::PanelAt(canvas, "Toolbar", {0.0f, 1.0f}, {}, {});
  engine::RectTransform& rect = engine::RectTransform::Require(bar.gameObject());
  // PanelAt got no place or size because the bar is stretched here: pinned to both top corners, it
  // follows the canvas width with a margin of 8 on each side.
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
    // Where to store the button for Refresh; null for Open and Frame, which Refresh never touches.
    engine::Handle<engine::Button>* keep;
  };
  // Drive takes a flag, so its two buttons have lambdas of their own: Call fits only methods
  // without arguments.
  const Action actions[] = {
      {"OpenButton", "Open", [open] { engine::SetActive(open, true); }, nullptr},
      {"SaveButton", "Save", Call(e, &EditorController::Save), &toolbar.save_},
      {"UndoButton", "Undo", Call(e, &EditorController::Undo), &toolbar.undo_},
      {"RedoButton", "Redo", Call(e, &EditorController::Redo), &toolbar.redo_},
      {"LineButton", "Line", Call(e, &EditorController::ToggleCentreLine), &toolbar.line_},
      {"CatchersButton", "Catchers", Call(e, &EditorController::ToggleCatchers),
       &toolbar.catchers_},
      {"RespawnsButton", "Respawns", Call(e, &EditorController::ToggleRespawns),
       &toolbar.respawns_},
      {"FrameButton", "Frame", Call(e, &EditorController::FrameSelection), nullptr},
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
      {"TimesButton", "Times", Call(e, &EditorController::SetTimesFromRun), &toolbar.times_},
  };
  // Table order is screen order: the first button stands at 8, the eleventh and last at 1008.
  float x = 8.0f;
  for (const Action& a : actions) {
    engine::Button& button =
        editor::ButtonAt(t, a.name, a.label, {0.0f, 0.5f}, {x, 0.0f}, kButton, a.run);
    button.GetComponentInChildren<engine::Text>(true)->SetFontSize(kLabelSize);
    if (a.keep) *a.keep = button;
    x += kStep;
  }
  // Anchored to the right edge, so Menu stays there whatever the bar's width.
  editor::ButtonAt(t, "MenuButton", "Menu", {1.0f, 0.5f}, {-8.0f, 0.0f}, kButton,
                   Call(e, &EditorController::LeaveToMenu), palette::kNegative);
  const StatusStrip strip = BuildStatusStrip(canvas);
  toolbar.title_ = strip.title;
  toolbar.status_ = strip.status;
  return toolbar;
}

void EditorToolbar::Refresh(EditorController& editor) {
  LevelDocument* document = editor.document();
  title_->SetText(!document ? "No level open"
                            : document->path().filename().string() +
                                  (document->modified() ? " (changed)" : ""));
  status_->SetText(editor.status());
  save_->SetInteractable(document != nullptr);
  // Without a document the test stops before the call, and the button is disabled.
  undo_->SetInteractable(document && document->CanUndo());
  redo_->SetInteractable(document && document->CanRedo());
  drive_->SetInteractable(document != nullptr);
  autopilot_->SetInteractable(document != nullptr);
  times_->SetInteractable(document && editor.finishedRun().has_value());
  // A missing overlays object counts as all three overlays being off.
  const PreviewOverlays* overlays = editor.overlays.get();
  const auto on = [](bool shown) { return shown ? palette::kPrimary : palette::kPanelLight; };
  editor::SetColor(*line_, on(overlays && overlays->showCentreLine));
  editor::SetColor(*catchers_, on(overlays && overlays->showCatchers));
  editor::SetColor(*respawns_, on(overlays && overlays->showRespawns));
}

}  // namespace game
