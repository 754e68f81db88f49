#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
World* gCurrent = nullptr;
// Fixed steps one frame may run at least; more when the time scale asks for them (see
// MaxFixedSteps).
constexpr int kMinFixedStepCap = 8;
}  // namespace

World::World() {
  assert(!gCurrent && "only one world may be current");
  gCurrent = this;
}

World::~World() {
  // Objects go first (their OnDisable/OnDestroy may still use subsystems), then subsystems in
  // reverse creation order.
  for (int round = 0; round < 4 && !objects_.empty(); ++round) {
    for (GameObject* root : RootObjects()) DestroyNow(*root);
    FlushDestroyed();
    std::vector<GameObject*> remaining;
    for (const auto& object : objects_) {
      if (!object->transform_.parent()) remaining.push_back(object.get());
    }
    for (GameObject* root : remaining) DestroyNow(*root);
    FlushDestroyed();
  }
  scheduler_.Clear();
  while (!subsystems_.empty()) subsystems_.pop_back();
  gCurrent = nullptr;
}

World& World::Current() {
  if (!gCurrent) {
    // A plain message in every build: without it a release build dereferences null.
    std::fputs(
        "engine: World::Current() called with no current world (Time, scenes and objects "
        "need a running World)\n",
        stderr);
    std::abort();
  }
  return *gCurrent;
}

World* World::CurrentOrNull() {
  return gCurrent;
}

void World::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
  const int order = subsystem->order();
  auto at = std::find_if(subsystems_.begin(), subsystems_.end(),
                         [order](const auto& entry) { return entry.second->order() > order; });
  subsystems_.insert(at, {type, std::move(subsystem)});
}

std::vector<Subsystem*> World::SubsystemsInOrder() const {
  // A copy: a subsystem may be created during a phase (the first canvas made in a trigger
  // message), and it joins from the next phase on.
  std::vector<Subsystem*> ordered;
  ordered.reserve(subsystems_.size());
  for (const auto& [type, subsystem] : subsystems_) ordered.push_back(subsystem.get());
  return ordered;
}

template <typename Hook>
void World::ForEachLive(Hook hook) {
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = live_[i];
    if (component && component->onEnableCalled_ && component->started_ && !paused_) {
      hook(*component);
    }
  }
}

void World::CompactLive() {
  if (!liveHasHoles_) return;
  std::size_t write = 0;
  for (Component* component : live_) {
    if (!component) continue;
    if (!component->onEnableCalled_) {
      component->liveSlot_ = -1;
      continue;
    }
    component->liveSlot_ = static_cast<int>(write);
    live_[write++] = component;
  }
  live_.resize(write);
  liveHasHoles_ = false;
}

void World::RunPendingStarts() {
  // Waiting for the end of the frame to be destroyed: no Start (and so no frame hooks), unless
  // it was taken out of the doomed hierarchy meanwhile, when it starts later.
  std::vector<Handle<Component>> doomed;
  while (!pendingStart_.empty()) {
    std::vector<Handle<Component>> starting;
    starting.swap(pendingStart_);
    for (const auto& handle : starting) {
      Component* component = handle.get();
      if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
      if (component->gameObject().inDestroyedHierarchy()) {
        doomed.push_back(handle);
        continue;
      }
      component->started_ = true;
      component->Start();
    }
  }
  pendingStart_ = std::move(doomed);
}

int World::MaxFixedSteps() const {
  // Enough for the longest frame a windowed run reports at this time scale, plus one for the
  // remainder carried over; anything beyond is a stall.
  const double needed =
      std::ceil(kMaxFrameSeconds * clock_.timeScale / clock_.fixedDelta - 1e-6) + 1.0;
  return std::max(kMinFixedStepCap, static_cast<int>(std::min(needed, 1000.0)));
}

void World::FixedSteps() {
  Clock& c = clock_;
  c.fixedAccumulator += static_cast<double>(c.deltaTime);
  const int maxSteps = MaxFixedSteps();
  int steps = 0;
  while (c.fixedAccumulator + 1e-9 >= c.fixedDelta && steps < maxSteps) {
    c.fixedAccumulator -= c.fixedDelta;
    ++steps;
    c.inFixedStep = true;
    c.fixedTime += c.fixedDelta;
    ++c.fixedStepCount;
    for (Subsystem* subsystem : SubsystemsInOrder()) subsystem->BeginFixedStep();
    RunPendingStarts();
    ForEachLive([](Component& component) { component.FixedUpdate(); });
    for (Subsystem* subsystem : SubsystemsInOrder()) subsystem->FixedStep(c.fixedDelta);
    c.inFixedStep = false;
    CompactLive();
  }
  // A frame that fell far behind drops the steps it could not catch up rather than spiralling.
  if (steps == maxSteps) c.fixedAccumulator = 0.0;
}

void World::Step(float realSeconds) {
  realDelta_ = realSeconds;
  Clock& c = clock_;
  c.unscaledDeltaTime = realSeconds;
  c.unscaledTime += realSeconds;
  ++c.frameCount;

  for (Subsystem* subsystem : SubsystemsInOrder()) subsystem->BeginFrame();

  if (paused_) {
    c.deltaTime = 0.0f;
    for (Subsystem* subsystem : SubsystemsInOrder()) subsystem->Render();
    FlushDestroyed();
    ApplyPendingLoad();
    return;
  }

  // A replay runs each frame as long as the recorded one was, so that what the frames time
  // (delayed calls, sequences) falls between the same fixed steps.
  if (frameClock_ && c.timeScale > 0.0f) {
    const float replayed = frameClock_(realSeconds);
    c.unscaledTime += static_cast<double>(replayed) - static_cast<double>(realSeconds);
    realDelta_ = c.unscaledDeltaTime = realSeconds = replayed;
  }
  c.deltaTime = realSeconds * c.timeScale;
  c.time += c.deltaTime;
  FixedSteps();

  RunPendingStarts();
  ForEachLive([](Component& component) { component.Update(); });
  CompactLive();

  scheduler_.RunDue(c.time, c.unscaledTime, c.frameCount);

  ForEachLive([](Component& component) { component.LateUpdate(); });
  CompactLive();

  for (Subsystem* subsystem : SubsystemsInOrder()) subsystem->Render();

  scheduler_.RunEndOfFrame();
  FlushDestroyed();
  ApplyPendingLoad();
}

void World::RunFrames(int frames, float realSecondsPerFrame) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(realSecondsPerFrame);
}

void World::SetPaused(PauseReason reason, bool held) {
  const auto bit = static_cast<unsigned>(reason);
  pauseReasons_ = held ? (pauseReasons_ | bit) : (pauseReasons_ & ~bit);
  const bool paused = pauseReasons_ != 0;
  if (paused_ == paused) return;
  // Delivered before game hooks stop (pause) and after they resume (unpause).
  if (!paused) paused_ = false;
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = live_[i];
    if (component && component->onEnableCalled_) component->OnApplicationPause(paused);
  }
  paused_ = paused;
  CompactLive();
}

void World::ForEachComponent(bool includeInactive,
                             const std::function<bool(Component&)>& visit) const {
  for (const auto& object : objects_) {
    if (object->destroyRequested_ || (!includeInactive && !object->activeInHierarchy_)) continue;
    for (const auto& component : object->components_) {
      if (component->destroying_) continue;
      if (!visit(*component)) return;
    }
  }
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (!object->transform_.parent() && !object->destroyRequested_) roots.push_back(object.get());
  }
  return roots;
}

}  // namespace engine
