/*
 * Answers size and density queries from the renderer, or from fixed defaults when there is none,
 * and passes changes on only while a world exists.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

int Screen::width() {
  const Renderer* renderer = Renderer::Find();
  return renderer ? renderer->screenWidth() : kDefaultWidth;
}

int Screen::height() {
  const Renderer* renderer = Renderer::Find();
  return renderer ? renderer->screenHeight() : kDefaultHeight;
}

void Screen::SetResolution(int width, int height) {
  if (!World::CurrentOrNull()) return;
  Renderer::Current().SetViewport(width, height);
}

float Screen::dpi() {
  const Renderer* renderer = Renderer::Find();
  return renderer ? renderer->screenDpi() : 96.0f;
}

void Screen::SetDpi(float dpi) {
  if (!World::CurrentOrNull()) return;
  // NaN fails this comparison too, so it is stored as 96 just like zero or a negative value.
  Renderer::Current().SetScreenDpi(dpi > 0.0f ? dpi : 96.0f);
}

}  // namespace engine
