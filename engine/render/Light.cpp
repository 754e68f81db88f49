/*
 * Registers a light with the renderer while enabled and removes it when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace engine {

void Light::OnEnable() {
  Renderer::Current().Add(*this);
}

void Light::OnDisable() {
  if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

}  // namespace engine
