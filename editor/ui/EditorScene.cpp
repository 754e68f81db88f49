#include "editor/ui/EditorScene.h"

#include "ads/AdMob_Korvel.h"
#include "editor/ui/EditorCamera.h"
#include "editor/ui/EditorController.h"
#include "editor/ui/EditorToolbar.h"
#include "editor/ui/ItemPicker.h"
#include "editor/ui/OpenPanel.h"
#include "editor/ui/OutlinePanel.h"
#include "editor/ui/PreviewOverlays.h"
#include "editor/ui/ProblemList.h"
#include "editor/ui/SelectionPanel.h"
#include "editor/ui/TrackPreview.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/LevelFileRun.h"

namespace game {
namespace {

using engine::GameObject;

EditorCamera& BuildCamera() {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.SetFieldOfView(55.0f);
  lens.SetNearClipPlane(0.5f);
  // The whole level in view: the fog starts a third of the way out, well past the track.
  lens.SetFarClipPlane(5000.0f);
  return camera.AddComponent<EditorCamera>();
}

// The screen the panels leave to the 3D view (the camera draws there, framing centres in it).
engine::RectTransform& ViewArea(engine::Transform& canvas) {
  engine::RectTransform& area = engine::UiFactory::CreateRect(canvas, "ViewArea", {});
  area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  area.SetOffsetMin({306.0f, 176.0f});
  area.SetOffsetMax({-346.0f, -68.0f});
  return area;
}

void BuildEditor() {
  // A workshop, not a level: a banner left by a test drive would cover the toolbar.
  AdMob_Korvel::DestroyBanner();
  EditorCamera& camera = BuildCamera();
  EditorController& editor = GameObject::Create("Editor").AddComponent<EditorController>();
  editor.camera = camera;
  editor.preview = GameObject::Create("Preview").AddComponent<TrackPreview>();
  editor.overlays = GameObject::Create("Overlays").AddComponent<PreviewOverlays>();
  camera.onFrameKey = [e = engine::Handle<EditorController>(editor)] {
    if (e) e->FrameSelection();
  };

  GameObject& canvas = engine::UiFactory::CreateCanvas("EditorCanvas");
  // The toolbar needs the reference width: a squarer window scales it down rather than lay
  // its last buttons under Menu.
  canvas.GetComponent<engine::Canvas>()->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
  // One panel of controls for the keyboard and the pad; the open popup is its own.
  GameObject& panels = GameObject::Create("EditorPanels");
  panels.transform().SetParent(&canvas.transform(), false);
  engine::RectTransform::Require(panels).StretchToParent();
  panels.AddComponent<engine::FocusScope>();
  engine::Transform& t = panels.transform();
  editor.viewArea = ViewArea(t);
  OpenPanel& open = OpenPanel::Create(canvas.transform(), editor);
  editor.panels = {EditorToolbar::Create(t, editor, open.gameObject()),
                   OutlinePanel::Create(t, editor, BuildItemPicker(canvas.transform(), editor)),
                   SelectionPanel::Create(t), ProblemList::Create(t, editor)};
  // Back where the player left off, else the choice of what to open.
  open.gameObject().SetActive(!editor.OpenLastFile());
  if (const auto run = LevelFileRuns::TakeResult()) editor.ShowRun(*run);
}

}  // namespace

void RegisterEditorScene() {
  engine::SceneManager::Register({-1, {"editor"}, BuildEditor});
}

}  // namespace game
