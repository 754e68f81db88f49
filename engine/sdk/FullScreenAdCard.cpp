/*
 * Runs the clock of one full-screen ad and decides when it ends. Advance takes it from Playing
 * through Finished to Closed, while Complete and CloseEarly jump straight to Closed. The owner
 * polls closed() and then reads playedToEnd(), which alone tells a watched ad from an abandoned
 * one. DrawAd changes nothing and paints from the same clock and the same button rectangle that
 * Advance tests the pointer against.
 */
#include "engine/sdk/FullScreenAdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/sdk/AdPainter.h"

namespace engine {
namespace {
constexpr Color kBackdrop{0.07f, 0.08f, 0.11f, 1.0f};
constexpr Color kPanel{0.16f, 0.19f, 0.27f, 1.0f};
constexpr Color kAccent{1.0f, 0.74f, 0.18f, 1.0f};
constexpr Color kText{0.95f, 0.96f, 1.0f, 1.0f};
constexpr Color kMuted{0.62f, 0.66f, 0.76f, 1.0f};
}  // namespace

FullScreenAdCard::FullScreenAdCard(Options options) : options_(std::move(options)) {}

Rect FullScreenAdCard::CloseButtonRect(int screenWidth, int screenHeight) {
  // The y axis points up, so this is the top right corner: on a 1280 by 720 screen the button
  // starts at x 1192, y 632.
  const float size = 64.0f;
  const float margin = 24.0f;
  return {static_cast<float>(screenWidth) - size - margin,
          static_cast<float>(screenHeight) - size - margin, size, size};
}

void FullScreenAdCard::Advance(float realSeconds, bool windowed) {
  if (state_ == State::Closed) return;
  if (state_ == State::Playing) {
    elapsed_ += realSeconds;
    if (elapsed_ >= options_.videoSeconds) {
      state_ = State::Finished;
      playedToEnd_ = true;
    }
  } else {
    // Starts with the call after the one that ended the video, so the overshoot is not carried
    // over: a step from 4.9 to 5.2 of 5 seconds leaves this at 0.
    sinceEnd_ += realSeconds;
  }

  if (windowed) {
    if (Input::GetKeyDown(KeyCode::Escape)) {
      CloseEarly();
      return;
    }
    // Buttons act on release: the press landed while the game was paused, so the UI, which
    // resumes routing in this frame, does not take the release for a click of its own.
    const Vector3 p = Input::mousePosition();
    const bool overClose = CloseButtonRect(Screen::width(), Screen::height()).Contains({p.x, p.y});
    // The press decides what the release means: pressed on the button but released elsewhere, it
    // neither closes the card nor counts as a click.
    if (Input::GetMouseButtonDown(0)) pressedClose_ = overClose;
    if (Input::GetMouseButtonUp(0)) {
      if (pressedClose_ && overClose) {
        CloseEarly();
        return;
      }
      if (!pressedClose_) ++clicks_;
      pressedClose_ = false;
    }
  }

  if (options_.holdOpen || state_ != State::Finished) return;
  // A windowed delay of 0 closes in the same call that ends the video, as a headless run does.
  if (!windowed || (options_.windowedAutoCloseSeconds >= 0.0f &&
                    sinceEnd_ >= options_.windowedAutoCloseSeconds)) {
    state_ = State::Closed;
  }
}

void FullScreenAdCard::Complete() {
  playedToEnd_ = true;
  // Brings remainingSeconds() to 0 without shortening a clock that has already run past the end.
  elapsed_ = std::max(elapsed_, options_.videoSeconds);
  state_ = State::Closed;
}

void FullScreenAdCard::CloseEarly() {
  // playedToEnd_ stays as it is, so closing after the countdown still counts as watched.
  state_ = State::Closed;
}

float FullScreenAdCard::remainingSeconds() const {
  return std::max(0.0f, options_.videoSeconds - elapsed_);
}

int FullScreenAdCard::TakeClicks() {
  const int clicks = clicks_;
  clicks_ = 0;
  return clicks;
}

void FullScreenAdCard::DrawAd(AdPainter& painter) const {
  const float w = static_cast<float>(painter.screenWidth());
  const float h = static_cast<float>(painter.screenHeight());
  painter.FillRect({0.0f, 0.0f, w, h}, kBackdrop);

  const float panelW = std::min(w * 0.6f, 760.0f);
  const float panelH = std::min(h * 0.55f, 400.0f);
  const Rect panel{(w - panelW) * 0.5f, (h - panelH) * 0.5f, panelW, panelH};
  painter.FillRect(panel, kPanel);
  painter.Text(options_.title, {panel.center().x, panel.yMax() - 70.0f}, 40, kText);

  // Rounded up, so the countdown reads 1 with 0.2 seconds left.
  const int seconds = static_cast<int>(std::ceil(remainingSeconds()));
  std::string status;
  if (!playedToEnd_) {
    status = (options_.rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s";
  } else {
    status = options_.rewarded ? "Reward earned - close to collect" : "Thanks for watching";
  }
  painter.Text(status, {panel.center().x, panel.center().y}, 30, playedToEnd_ ? kAccent : kMuted);

  // Progress of the video along the panel's foot.
  const float progress =
      options_.videoSeconds > 0.0f
          ? std::clamp(1.0f - remainingSeconds() / options_.videoSeconds, 0.0f, 1.0f)
          : 1.0f;
  const Rect track{panel.x + 40.0f, panel.y + 50.0f, panel.width - 80.0f, 14.0f};
  painter.FillRect(track, kBackdrop);
  painter.FillRect({track.x, track.y, track.width * progress, track.height}, kAccent);

  const Rect close = CloseButtonRect(painter.screenWidth(), painter.screenHeight());
  painter.FillRect(close, playedToEnd_ ? kAccent : kPanel);
  painter.Text("X", close.center(), 32, playedToEnd_ ? kBackdrop : kText);
}

}  // namespace engine
