#pragma once

namespace engine {

class Object;

/// An engine service the world steps at fixed points of the frame (input, physics, UI, audio,
/// rendering). Created on first use through World::Get<T>() and owned by the world.
class Subsystem {
 public:
  virtual ~Subsystem() = default;

  /// Lower runs first within each phase (input 0, UI events 10, physics 20, audio 40, render 50).
  virtual int order() const { return 100; }

  /// First thing in a frame, before any fixed step.
  virtual void BeginFrame() {}
  /// At the start of each fixed step, before its FixedUpdate hooks.
  virtual void BeginFixedStep() {}
  /// After the FixedUpdate hooks of one fixed step; `step` is the fixed step in seconds.
  virtual void FixedStep(float /*step*/) {}
  /// After LateUpdate.
  virtual void Render() {}
  /// Just before the scene is replaced (survivors stay).
  virtual void BeforeSceneUnload() {}
  /// Destroy was called on an object (its whole subtree goes) or a component; it is destroyed
  /// at the frame's end, but from now on must not be seen by queries, contacts or drawing.
  virtual void DestroyRequested(Object& /*target*/) {}
};

}  // namespace engine
