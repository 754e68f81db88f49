#include "editor/ui/EditorScene.h"

#include "editor/ui/EditorCamera.h"
#include "editor/ui/PreviewOverlays.h"
#include "editor/ui/TrackPreview.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "scenes/level/LevelLoader.h"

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

void BuildEditor() {
  EditorCamera& camera = BuildCamera();
  GameObject& view = GameObject::Create("Preview");
  TrackPreview& preview = view.AddComponent<TrackPreview>();
  PreviewOverlays& overlays = GameObject::Create("Overlays").AddComponent<PreviewOverlays>();
  const LevelLoadResult loaded = LoadLevel(0, 0);
  if (!loaded.level) {
    engine::Debug::LogError(loaded.error);
    return;
  }
  preview.Show(*loaded.level);
  overlays.Refresh(preview, {});
  camera.view.pitch = 40.0f;
  camera.view.yaw = loaded.level->heading + 30.0f;
  camera.Frame(preview.TrackBounds());
  camera.selectionBounds = [handle = engine::Handle<TrackPreview>(preview)] {
    return handle ? handle->TrackBounds() : engine::Bounds{};
  };
}

}  // namespace

void RegisterEditorScene() {
  engine::SceneManager::Register({-1, {"editor"}, BuildEditor});
}

}  // namespace game
