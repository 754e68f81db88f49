#pragma once

// The menus' small decorative behaviours: random buttons and animation variants.

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace game {

/// Shows one of its object's children at a time, a new random one every 5 seconds.
class ShowRandomButton : public engine::Component {
 public:
  static constexpr float kPeriod = 5.0f;
  void OnEnable() override;

 private:
  void ShowOne();
  engine::Sequence Cycle();
};

/// Picks one of five animation variants ("Anim" 0–4) for its animator at start.
class radomanim : public engine::Component {
 public:
  float no = 0.0f;
  void Start() override;
};

/// As radomanim, then a new variant every 5 seconds.
class radomanim1 : public engine::Component {
 public:
  float no = 0.0f;
  void Start() override;

 private:
  engine::Sequence Cycle();
};

/// An empty placeholder kept for the scene data.
class ToastExample : public engine::Component {
 public:
  void Toast() {}
};

}  // namespace game
