/*
 * Fits canvases to the window, finds the root of nested ones and sorts the roots for drawing.
 * Enabling a canvas registers it with the world's UiRenderer, and RootCanvasesInDrawOrder later
 * filters and sorts that list. For a root overlay canvas, scaleFactor derives one scale from the
 * window size and UpdateRootTransform writes it to the transform with the position and size.
 * World-space canvases skip that step and keep their own pose.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

bool NearlyEqual(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f &&
         std::fabs(a.z - b.z) < 1e-4f;
}

}  // namespace

void Canvas::SetReferenceResolution(const Vector2& resolution) {
  // The floor of 1 keeps scaleFactor from dividing by zero.
  referenceResolution_ = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = Mathf::Clamp01(match);
}

void Canvas::SetConstantScaleFactor(float scale) {
  constantScale_ = std::max(scale, 0.01f);
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
}

float Canvas::scaleFactor() const {
  if (renderMode_ == RenderMode::WorldSpace) return 1.0f;
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_;
  const float wr = static_cast<float>(Screen::width()) / referenceResolution_.x;
  const float hr = static_cast<float>(Screen::height()) / referenceResolution_.y;
  // For a 2560 × 720 window and a 1280 × 720 reference, wr is 2 and hr is 1: Expand gives 1,
  // Shrink gives 2, and a match of 0.5 gives 2^0.5, about 1.41.
  switch (matchMode_) {
    case ScreenMatchMode::Expand:
      return std::min(wr, hr);
    case ScreenMatchMode::Shrink:
      return std::max(wr, hr);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space keeps the scale symmetric: doubling the width counts as much as
  // halving the height.
  const float logScale = std::log2(wr) + (std::log2(hr) - std::log2(wr)) * match_;
  return std::exp2(logScale);
}

Camera* Canvas::eventCamera() const {
  if (renderMode_ != RenderMode::WorldSpace) return nullptr;
  // A chosen camera that is disabled or inactive is passed over for the main one.
  if (Camera* chosen = worldCamera_.get(); chosen && chosen->isActiveAndEnabled()) return chosen;
  return Camera::main();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
      if (c->enabled()) return false;
    }
  }
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
      // There is no early exit: later matches sit higher up, so the last one found is the
      // outermost.
      if (c->enabled()) root = c;
    }
  }
  return *root;
}

RectTransform& Canvas::rectTransform() {
  return RectTransform::Require(gameObject());
}

void Canvas::UpdateRootTransform() {
  if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  const float scale = scaleFactor();
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  RectTransform& rt = rectTransform();
  // This and the writes below happen only when a value differs, so an unchanged window leaves the
  // transform alone.
  if (rt.anchorMin() != Vector2::zero() || rt.anchorMax() != Vector2::zero()) {
    rt.SetAnchors(Vector2::zero(), Vector2::zero());
  }
  if (rt.pivot() != Vector2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
  // With both anchors on one point, the size delta is the whole size: 1920 × 1080 at scale 1.5
  // gives 1280 × 720.
  const Vector2 size{w / scale, h / scale};
  if (rt.sizeDelta() != size) rt.SetSizeDelta(size);

  Transform& t = transform();
  const Vector3 centre{w * 0.5f, h * 0.5f, 0.0f};
  if (!t.parent()) {
    if (!NearlyEqual(t.localPosition(), centre)) t.SetLocalPosition(centre);
    if (t.localRotation() != Quaternion::identity()) t.SetLocalRotation(Quaternion::identity());
    if (!NearlyEqual(t.localScale(), {scale, scale, 1.0f})) t.SetLocalScale({scale, scale, 1.0f});
  } else {
    // Screen canvases ignore where their parent is: the screen is their space.
    if (!NearlyEqual(t.position(), centre)) t.SetPosition(centre);
    if (t.rotation() != Quaternion::identity()) t.SetRotation(Quaternion::identity());
    const Vector3 parentScale = t.parent()->lossyScale();
    const auto safe = [](float s) { return std::fabs(s) > 1e-6f ? s : 1.0f; };
    // Dividing cancels the parent's scale: under a parent scaled by 2, a scale of 1.5 becomes 0.75
    // locally. A parent axis near zero is treated as 1 to avoid a division by zero.
    const Vector3 local{scale / safe(parentScale.x), scale / safe(parentScale.y),
                        1.0f / safe(parentScale.z)};
    if (!NearlyEqual(t.localScale(), local)) t.SetLocalScale(local);
  }
  rt.ApplyLayout();
}

void Canvas::Awake() {
  RectTransform::Require(gameObject());
}

void Canvas::OnEnable() {
  World& world = World::Current();
  // A canvas brings the UI's input routing and drawing into the world.
  world.Get<EventSystem>();
  world.Get<UiRenderer>().RegisterCanvas(*this);
  UpdateRootTransform();
}

void Canvas::OnDisable() {
  // Looks up only what already exists, so disabling a canvas during teardown does not bring a
  // renderer back.
  if (World* world = World::CurrentOrNull()) {
    if (auto* ui = world->Find<UiRenderer>()) ui->UnregisterCanvas(*this);
  }
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> roots;
  World* world = World::CurrentOrNull();
  if (!world) return roots;
  auto* ui = world->Find<UiRenderer>();
  if (!ui) return roots;
  for (const auto& handle : ui->canvases()) {
    Canvas* c = handle.get();
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  }
  // World-space canvases of equal order draw far to near, so nearer labels cover farther ones.
  const auto distance = [](const Canvas* c) {
    if (c->renderMode() != RenderMode::WorldSpace) return 0.0f;
    const Camera* cam = c->eventCamera();
    // Squared distances sort like plain ones. Without a camera the distance is 0, which leaves the
    // decision to the instance IDs.
    return cam ? (c->transform().position() - cam->transform().position()).sqrMagnitude() : 0.0f;
  };
  std::stable_sort(roots.begin(), roots.end(), [&distance](const Canvas* a, const Canvas* b) {
    const bool aScreen = a->renderMode() == RenderMode::ScreenSpaceOverlay;
    const bool bScreen = b->renderMode() == RenderMode::ScreenSpaceOverlay;
    // The canvas kind outranks the sorting order: an overlay canvas of order -5 still draws after
    // a world-space one of order 10. The instance ID at the end gives equal canvases a fixed
    // order.
    if (aScreen != bScreen) return !aScreen;
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    if (!aScreen) {
      const float da = distance(a), db = distance(b);
      if (da != db) return da > db;
    }
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return roots;
}

void Canvas::ForceUpdateCanvases() {
  UiLayout::Apply();
}

}  // namespace engine
