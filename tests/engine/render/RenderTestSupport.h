#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

/// A camera at `position` looking along +z, tagged "MainCamera" unless a tag is given.
inline Camera& MakeCamera(const Vector3& position = Vector3::zero(),
                          std::string tag = "MainCamera") {
  GameObject& object = GameObject::Create("Camera");
  object.SetTag(std::move(tag));
  object.transform().SetPosition(position);
  return object.AddComponent<Camera>();
}

/// A box renderer at `position` showing `material`.
inline MeshRenderer& MakeBox(const Vector3& position, std::shared_ptr<Material> material,
                             const std::string& name = "Box") {
  GameObject& object = GameObject::Create(name);
  object.transform().SetPosition(position);
  object.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Box());
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

/// A test world whose null renderer records every frame's views and counts.
class RecordingWorld : public TestWorld {
 public:
  RecordingWorld() { Renderer::Current().nullBackend()->SetRecording(true); }
};

inline NullRenderer& Null() {
  return *Renderer::Current().nullBackend();
}

/// The draw items of the first view of the last frame.
inline std::vector<DrawItem> DrawnItems() {
  const auto& views = Null().lastViews();
  if (views.empty()) return {};
  std::vector<DrawItem> all = views.front().opaque;
  all.insert(all.end(), views.front().transparent.begin(), views.front().transparent.end());
  return all;
}

}  // namespace engine::test
