/*
 * Links a component to its object, its world and the world's scheduler. Identity queries are
 * forwarded to the game object, and changes of the enabled flag become world calls. Delayed calls
 * start from a table of named methods: a name is resolved to a slot index, and the scheduler
 * receives that index with a due time. Everything that reaches through gameObject_ needs the
 * component to be attached first, so a constructor may bind methods but not invoke them.
 */
#include "engine/core/Component.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::name() const {
  return gameObject_->name();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag is stored before the world is told, so hooks run from there already see the new
  // value. On an unattached component or an inactive object, storing it is all that happens.
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
  World& world = *gameObject_->world_;
  if (enabled) {
    world.EnableComponent(*this);
  } else {
    world.DisableComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::BindMethod(std::string name, std::function<void()> call) {
  // Rebinding a name swaps only the callable. The slot index, epoch and pending count stay as they
  // were, so indices already given to the scheduler still fit.
  if (BoundMethod* existing = FindMethod(name)) {
    existing->call = std::move(call);
    return;
  }
  // Entries are appended and never erased, which keeps indices stable. Growth can move them in
  // memory, though, so a pointer from FindMethod must not be held across a bind.
  methods_.push_back({std::move(name), std::move(call)});
}

Component::BoundMethod* Component::FindMethod(std::string_view name) {
  for (auto& method : methods_) {
    if (method.name == name) return &method;
  }
  return nullptr;
}

const Component::BoundMethod* Component::FindMethod(std::string_view name) const {
  // Casting const away is harmless because the other overload only reads; it saves a second copy
  // of the loop.
  return const_cast<Component*>(this)->FindMethod(name);
}

void Component::Invoke(std::string_view method, float delaySeconds) {
  // A repeat interval of zero asks for a single call.
  InvokeRepeating(method, delaySeconds, 0.0f);
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  BoundMethod* bound = FindMethod(method);
  if (!bound) {
    Debug::LogError("Invoke: no method '" + std::string(method) + "' is bound on '" + name() + "'");
    return;
  }
  // Work for an inactive object would be dropped on its next deactivation anyway; a component
  // on its way out has had its work dropped already and must not outlive it with new work.
  if (!gameObject_->activeInHierarchy() || destroying_) return;
  World& world = *gameObject_->world_;
  ++bound->pendingCalls;
  // Passes the slot's index, since its address may change when more methods are bound. The due
  // time is absolute: at clock time 10, a delay of 0.5 gives 10.5.
  world.scheduler().ScheduleCall(*this, static_cast<int>(bound - methods_.data()),
                                 world.clock_.time + delaySeconds, repeatSeconds);
}

bool Component::IsInvoking(std::string_view method) const {
  const BoundMethod* bound = FindMethod(method);
  return bound && bound->pendingCalls > 0;
}

bool Component::IsInvoking() const {
  for (const auto& method : methods_) {
    if (method.pendingCalls > 0) return true;
  }
  return false;
}

void Component::CancelInvoke(std::string_view method) {
  if (BoundMethod* bound = FindMethod(method)) {
    // Calls already queued are disowned by the new epoch, not removed from the scheduler here. The
    // count restarts at zero, so IsInvoking is false at once and later calls are counted afresh.
    ++bound->epoch;
    bound->pendingCalls = 0;
  }
}

void Component::CancelInvoke() {
  for (auto& method : methods_) {
    ++method.epoch;
    method.pendingCalls = 0;
  }
}

bool Component::CallMethod(std::string_view method) {
  BoundMethod* bound = FindMethod(method);
  if (!bound) return false;
  // Runs immediately, whatever the enabled or active state, and leaves pending delayed calls
  // alone.
  bound->call();
  return true;
}

bool Component::HasMethod(std::string_view method) const {
  return FindMethod(method) != nullptr;
}

SequenceHandle Component::StartCoroutine(Sequence sequence) {
  if (!gameObject_->activeInHierarchy()) {
    Debug::LogWarning("Sequence not started: '" + name() + "' is inactive");
    return {};
  }
  if (destroying_) {
    Debug::LogWarning("Sequence not started: a component of '" + name() + "' is being destroyed");
    return {};
  }
  return gameObject_->world_->scheduler().Start(*this, std::move(sequence));
}

void Component::StopCoroutine(const SequenceHandle& handle) {
  // Goes through the current world, not the owner's object, and quietly does nothing when there is
  // no world.
  if (World* world = World::CurrentOrNull()) world->scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
  if (World* world = World::CurrentOrNull()) world->scheduler().StopAll(*this);
}

void Component::DropScheduledWork() {
  CancelInvoke();
  StopAllCoroutines();
}

}  // namespace engine
