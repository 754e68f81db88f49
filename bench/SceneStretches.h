#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;

/// Times `frame` once an iteration in stretches of `stretch` frames. After each stretch, or as
/// soon as `over()` holds, `restart()` puts the scene back at its start untimed, so a frame
/// benchmark and its physics-only twin measure the same stretch of play.
template <typename Frame, typename Restart, typename Over>
void TimeStretches(benchmark::State& state, int stretch, Frame frame, Restart restart, Over over) {
  int frames = 0;
  for (auto _ : state) {
    frame();
    if (++frames == stretch || over()) {
      state.PauseTiming();
      restart();
      frames = 0;
      state.ResumeTiming();
    }
  }
}

/// As many fixed physics steps as a 1/60 s frame runs on average; `pending` carries the rest.
inline void StepPhysicsForAFrame(engine::PhysicsWorld& physics, float& pending) {
  const float step = engine::Time::fixedDeltaTime();
  for (pending += kFrame; pending >= step; pending -= step) physics.FixedStep(step);
}

}  // namespace bench
