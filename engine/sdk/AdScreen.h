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
/// the renderer draws it). It holds the application paused while any full-screen ad covers the
/// game (the application runs again once the last one closes and the window has its focus),
/// and in a windowed run draws the surfaces on top of the UI.
class AdScreen final : public Subsystem {
 public:
  AdScreen();
  ~AdScreen() override;

  int order() const override { return 48; }
  void Render() override;

  /// A full-screen ad starts covering the game; the pause it holds ends with the last Uncover.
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
  std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace engine
