#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class AdPainter;
class FontLibrary;

/// Something an ad SDK puts on screen (a banner strip, a full-screen card).
class AdSurface {
 public:
  virtual ~AdSurface() = default;
  /// Draws into the overlay of a windowed run; full-screen surfaces draw over banners.
  virtual void DrawAd(AdPainter& painter) const = 0;
  virtual bool fullScreen() const = 0;
};

/// What the simulated ads share on screen (order 48: after the UI has filled the overlay, before
/// the renderer draws it). It pauses the application while any full-screen ad covers the game and
/// resumes it when the last one closes, and in a windowed run draws the surfaces on top of the UI.
class AdScreen final : public Subsystem {
 public:
  AdScreen();
  ~AdScreen() override;

  int order() const override { return 48; }
  void Render() override;

  /// A full-screen ad starts covering the game: the first one pauses the application (unless it
  /// is paused already, in which case the last Uncover leaves it paused).
  void Cover();
  void Uncover();
  bool covered() const { return covers_ > 0; }

  void Add(const AdSurface& surface);
  void Remove(const AdSurface& surface);

  /// True when a real renderer is installed (a windowed run); headless runs draw nothing.
  static bool Windowed();

 private:
  std::vector<const AdSurface*> surfaces_;
  int covers_ = 0;
  bool pausedByAds_ = false;
  std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace engine
