/*
 * Counts the full-screen ads covering the game to hold one shared pause, and draws the registered
 * surfaces into the overlay. The two are independent: Add and Remove govern drawing, Cover and
 * Uncover govern the pause. Surfaces are kept as plain pointers, so an owner must call Remove
 * before destroying one.
 */
#include "engine/sdk/AdScreen.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdk/AdPainter.h"
#include "engine/ui/Font.h"

namespace engine {

AdScreen::AdScreen() = default;
AdScreen::~AdScreen() = default;

bool AdScreen::Windowed() {
  Renderer* renderer = Renderer::Find();
  return renderer && !renderer->nullBackend();
}

void AdScreen::Cover() {
  // Two ads count 1, 2 on covering; the first Uncover leaves 1 and keeps the pause, the second
  // releases it.
  if (covers_++ > 0) return;
  if (World* world = World::CurrentOrNull())
    world->SetPaused(World::PauseReason::FullScreenAd, true);
}

void AdScreen::Uncover() {
  // A surplus Uncover at zero is ignored, so the count stays non-negative.
  if (covers_ == 0 || --covers_ > 0) return;
  // The game runs again only if the window has its focus too.
  if (World* world = World::CurrentOrNull()) {
    world->SetPaused(World::PauseReason::FullScreenAd, false);
  }
}

void AdScreen::Add(const AdSurface& surface) {
  if (std::find(surfaces_.begin(), surfaces_.end(), &surface) == surfaces_.end()) {
    surfaces_.push_back(&surface);
  }
}

void AdScreen::Remove(const AdSurface& surface) {
  std::erase(surfaces_, &surface);
}

void AdScreen::Render() {
  if (surfaces_.empty() || !Windowed()) return;
  Renderer* renderer = Renderer::Find();
  if (!fonts_) fonts_ = std::make_unique<FontLibrary>();
  AdPainter painter(renderer->overlay(), fonts_.get(), Screen::width(), Screen::height());
  for (const AdSurface* surface : surfaces_) {
    if (!surface->fullScreen()) surface->DrawAd(painter);
  }
  for (const AdSurface* surface : surfaces_) {
    if (surface->fullScreen()) surface->DrawAd(painter);
  }
}

}  // namespace engine
