#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// A behaviour attached to a game object. The world calls its hooks at the points the engine's
/// contract names; only enabled components of active objects get frame, physics and trigger hooks.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  /// True once a collision message reached the base OnCollisionEnter (not overridden).
  bool ignoresCollisions() const { return ignoresCollisions_; }
  /// Calls OnEnable/OnDisable when the effective state changes.
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Delayed calls by method name. Names are bound once with BindMethod (usually in the
  // constructor); Invoke of an unbound name logs an error and does nothing. Calls asked for by
  // a component on an inactive object or being destroyed (its OnDisable and OnDestroy
  // included) are dropped.
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  /// Calls a bound method now (animation events, messages); false when the name is unbound.
  bool CallMethod(std::string_view method);
  bool HasMethod(std::string_view method) const;

  // Timed sequences owned by this component; they stop when its object is disabled or destroyed.
  // Starting one on an inactive object or a component being destroyed is refused (an empty
  // handle and a warning).
  SequenceHandle StartCoroutine(Sequence sequence);
  void StopCoroutine(const SequenceHandle& handle);
  void StopAllCoroutines();

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  /// Reaching this base version tells the physics that the component ignores collisions, so
  /// contacts no other component listens to need not be tracked: overrides must not call it.
  virtual void OnCollisionEnter(const Collision&) { ignoresCollisions_ = true; }
  virtual void OnJointBreak(float) {}
  virtual void OnApplicationPause(bool) {}

 protected:
  /// For engine components that override no frame hook (FixedUpdate, Update, LateUpdate) and
  /// not OnApplicationPause: the world leaves them out of the lists it walks every frame.
  void SkipFrameHooks() { frameHooks_ = false; }

  template <typename Self>
  void BindMethod(std::string name, void (Self::*method)()) {
    BindMethod(std::move(name), [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  void BindMethod(std::string name, std::function<void()> call);

 private:
  friend class GameObject;
  friend class World;
  friend class Scheduler;

  struct BoundMethod {
    std::string name;
    std::function<void()> call;
    unsigned epoch = 0;    // bumped to drop the pending calls of this method
    int pendingCalls = 0;  // live pending delayed calls
  };

  BoundMethod* FindMethod(std::string_view name);
  const BoundMethod* FindMethod(std::string_view name) const;
  void DropScheduledWork();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroying_ = false;
  bool ignoresCollisions_ = false;
  bool frameHooks_ = true;
  int liveSlot_ = -1;  // index in the world's list of components receiving frame hooks
  std::vector<BoundMethod> methods_;
};

}  // namespace engine

// The inline look-ups need GameObject complete; it defines them after its own class.
#include "engine/core/GameObject.h"
