#pragma once

#include "engine/math/Color.h"

/// The UI's one palette: flat, bright colours that read on a small screen. Widgets made by
/// UiFactory use these; game screens pick from them too.
namespace engine::UiPalette {

inline constexpr Color kPanel{0.13f, 0.16f, 0.23f, 0.92f};      // dark slate panels
inline constexpr Color kPanelLight{0.22f, 0.27f, 0.37f, 1.0f};  // raised parts, tracks
inline constexpr Color kPrimary{0.16f, 0.62f, 0.98f, 1.0f};     // main actions
inline constexpr Color kAccent{1.0f, 0.76f, 0.16f, 1.0f};       // coins, highlights
inline constexpr Color kPositive{0.30f, 0.80f, 0.42f, 1.0f};    // go, confirm
inline constexpr Color kNegative{0.93f, 0.30f, 0.30f, 1.0f};    // close, fail
inline constexpr Color kText{0.98f, 0.98f, 1.0f, 1.0f};         // labels on dark
inline constexpr Color kTextDark{0.10f, 0.12f, 0.16f, 1.0f};    // labels on light
inline constexpr Color kTextMuted{0.68f, 0.73f, 0.82f, 1.0f};   // secondary labels
inline constexpr Color kOverlay{0.0f, 0.0f, 0.0f, 0.55f};       // dims what is behind a popup

inline constexpr float kCornerRadius = 14.0f;
inline constexpr int kLabelSize = 28;
inline constexpr int kNumberSize = 56;  // large bold numbers (coins, timers, countdown)

}  // namespace engine::UiPalette
