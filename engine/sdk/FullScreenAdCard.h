#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/sdk/AdScreen.h"

namespace engine {

/// One full-screen advertisement while it is on screen: its clock and how it ends. A windowed
/// run draws it as a card with a countdown and a close button; closing before the countdown ends
/// counts as closing early (a rewarded video then earns nothing).
class FullScreenAdCard final : public AdSurface {
 public:
  enum class State { Playing, Finished, Closed };

  struct Options {
    std::string title;      ///< e.g. "Rewarded video"
    bool rewarded = false;  ///< the countdown speaks of a reward
    float videoSeconds = 5.0f;
    bool holdOpen = false;  ///< only Complete/CloseEarly end it (tests)
    /// Windowed runs: seconds after the video ends before the card closes by itself; below 0 it
    /// waits for the close button. Headless runs close as soon as the video ends.
    float windowedAutoCloseSeconds = 3.0f;
  };

  explicit FullScreenAdCard(Options options);

  /// Advances by real seconds; in a windowed run also reads the pointer (close button, clicks on
  /// the card) and Escape.
  void Advance(float realSeconds, bool windowed);
  /// The video plays to its end and the card closes now.
  void Complete();
  /// The player closes the card now; before the end this forfeits the reward.
  void CloseEarly();
  /// Simulates a click on the ad itself.
  void Click() { ++clicks_; }

  bool closed() const { return state_ == State::Closed; }
  bool playedToEnd() const { return playedToEnd_; }
  float remainingSeconds() const;
  /// Clicks since the last call.
  int TakeClicks();

  void DrawAd(AdPainter& painter) const override;
  bool fullScreen() const override { return true; }

  /// Where the close button sits on a screen of this size.
  static Rect CloseButtonRect(int screenWidth, int screenHeight);

 private:
  Options options_;
  State state_ = State::Playing;
  float elapsed_ = 0.0f;
  float sinceEnd_ = 0.0f;
  bool playedToEnd_ = false;
  int clicks_ = 0;
  bool pressedClose_ = false;
};

}  // namespace engine
