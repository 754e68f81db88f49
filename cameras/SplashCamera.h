#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

/// The sky, fog and ambient light a view is seen in.
struct ViewLook {
  std::shared_ptr<engine::Material> skybox;
  bool fog = true;
  engine::Color fogColor;
  float fogStart = 0.0f;
  float fogEnd = 0.0f;
  engine::Color ambientSky;
  engine::Color ambientGround;

  static ViewLook Current();
  void Apply() const;
};

/// Follows a menu's backdrop car while `panel` shows, in the backdrop's own look, over the
/// scene's main camera; when the panel goes the main camera's view and look come back.
class SplashCamera : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  /// The camera shows only while this object is active.
  engine::Handle<engine::GameObject> panel;
  /// Where the camera sits from the car, and the point ahead of the car it looks at.
  engine::Vector3 offset{-5.0f, 2.0f, -8.5f};
  engine::Vector3 lookAhead{0.0f, 0.6f, 5.0f};
  ViewLook look;

  void LateUpdate() override;

  bool showing() const { return showing_; }

 private:
  void Show(bool show);

  bool showing_ = false;
  ViewLook hidden_;
};

}  // namespace game
