#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Component;
class GameObject;
class Transform;

/// Everything one running game holds: its objects, clock, scheduler, scenes and subsystems, and
/// the frame loop that drives them. One world is current at a time (the app's, or a test's).
///
/// Frame order (Step):
///   subsystems' BeginFrame (input first)
///   → fixed steps, each: subsystems' BeginFixedStep, pending Start, FixedUpdate, subsystems'
///     FixedStep (physics, messages)
///   → pending Start, Update → due delayed calls and sequences → LateUpdate
///   → subsystems' Render → end-of-frame waits → deferred destruction → requested scene load.
/// While the application is paused only BeginFrame and Render run and game time stands still.
///
/// What keeps a run repeatable (a recorded run replays to the millimetre): every simulation
/// change happens in fixed steps of 0.02 s counted from the scene's load (the step count is
/// Time::fixedStepCount, and a load starts the scene on a whole step, so the frames and steps of
/// a headless run interleave the same way every time); physics runs only there, in a fixed
/// order (components in the order they were enabled, bodies in the order they were added);
/// containers the step walks are vectors, never hashed by address; random draws come only from
/// engine::Random, which the level reseeds from its recorded seed; nothing simulated reads the
/// wall clock. What the frames time (delayed calls, sequences, the countdown) depends on their
/// lengths, so a recording keeps them and a replay runs its frames as long (SetFrameClock).
/// Input reaches the driving input between steps or from a driver inside a step, and a replay
/// feeds it back at those same two points.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  /// Runs one frame covering `realSeconds` of real time (headless runs pass 1/60).
  void Step(float realSeconds);
  void RunFrames(int frames, float realSecondsPerFrame = 1.0f / 60.0f);
  /// Real seconds the frame being run covers (even while paused).
  float realDeltaTime() const { return realDelta_; }

  /// Why the application is paused. It is paused while any reason holds and runs again only
  /// when none does.
  enum class PauseReason : unsigned { Focus = 1, FullScreenAd = 2 };
  /// Holds or releases one reason. Every enabled component of active objects gets
  /// OnApplicationPause(true) when the first reason comes and OnApplicationPause(false) once,
  /// when the last one goes.
  void SetPaused(PauseReason reason, bool held);
  /// The window (or the phone's app) lost focus (true) or regained it (false).
  void SetApplicationPaused(bool paused) { SetPaused(PauseReason::Focus, paused); }
  bool applicationPaused() const { return paused_; }
  bool pausedFor(PauseReason reason) const {
    return (pauseReasons_ & static_cast<unsigned>(reason)) != 0;
  }

  /// The longest real frame a windowed run hands Step (a stall is clamped to this); the fixed
  /// steps of a frame keep up with it at every time scale.
  static constexpr float kMaxFrameSeconds = 0.1f;

  /// Lengths the frames run with instead of the real ones (a replay's recorded frames): given a
  /// frame's real seconds, the seconds to run. Asked only for frames in which game time runs
  /// (not paused, time scale above 0), after the frame's input. None: real time.
  void SetFrameClock(std::function<float(float)> clock) { frameClock_ = std::move(clock); }

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// The subsystem of this type, created on first use.
  template <typename T>
  T& Get() {
    if (T* existing = Find<T>()) return *existing;
    auto created = std::make_unique<T>();
    T& ref = *created;
    AddSubsystem(typeid(T), std::move(created));
    return ref;
  }
  template <typename T>
  T* Find() const {
    // Looked up several times a frame: the type's name is one object within a binary, so
    // addresses settle it first; comparing the names (a strcmp per entry) is the fallback.
    const char* name = typeid(T).name();
    for (const auto& [type, subsystem] : subsystems_) {
      if (type.name() == name) return static_cast<T*>(subsystem.get());
    }
    for (const auto& [type, subsystem] : subsystems_) {
      if (type == typeid(T)) return static_cast<T*>(subsystem.get());
    }
    return nullptr;
  }

  /// Visits live components in creation order until the visitor returns false.
  void ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) const;
  /// Live root objects (not being destroyed), in creation order.
  std::vector<GameObject*> RootObjects() const;
  std::size_t objectCount() const { return objects_.size(); }

  Scheduler& scheduler() { return scheduler_; }

  /// Lets one subsystem (physics) learn which transforms code moved, re-parented, rescaled or
  /// moved to another layer, instead of checking every one each step.
  void TrackMoves(bool track);
  /// The transforms noted since the last call (each once; a moved parent stands for its
  /// subtree). Destroyed ones are left out.
  std::vector<Transform*> TakeMoved();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class Object;
  friend class Time;
  friend class SceneManager;
  friend class ConstructionScope;

  struct Clock {
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double fixedAccumulator = 0.0;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
  };

  struct PendingLoad {
    int sceneIndex;  // index into scenes_
    std::shared_ptr<AsyncOperation> operation;
  };

  void AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem);
  std::vector<Subsystem*> SubsystemsInOrder() const;

  // Object lifecycle (called by GameObject and Component).
  GameObject& CreateObject(std::string name);
  void Attached(GameObject& object, Component& component);
  void RefreshActivation(GameObject& object);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void RefreshChildren(GameObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void LeaveLive(Component& component);
  void NoteMoved(Transform& transform);
  void RequestDestroy(Object& target);
  static void DetachKeepingPose(Transform& transform);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void FlushDestroyed();
  void EndConstruction();

  // Frame phases.
  void RunPendingStarts();
  template <typename Hook>
  void ForEachLive(Hook hook);
  void CompactLive();
  int MaxFixedSteps() const;
  void FixedSteps();
  void ApplyPendingLoad();
  void UnloadScene();

  int FindScene(int buildIndex) const;
  int FindScene(std::string_view name) const;
  std::shared_ptr<AsyncOperation> RequestLoad(int sceneIndex, std::string_view what, bool async);

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Components that get frame hooks, in the order they were enabled; null slots and disabled
  // components are compacted away between phases.
  std::vector<Component*> live_;
  bool liveHasHoles_ = false;
  bool tracksMoves_ = false;
  std::vector<Transform*> moved_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Object>> destroyQueue_;
  int constructionDepth_ = 0;
  std::vector<Handle<GameObject>> constructed_;

  std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> subsystems_;
  Scheduler scheduler_;
  Clock clock_;
  float realDelta_ = 0.0f;
  std::function<float(float)> frameClock_;
  bool paused_ = false;
  unsigned pauseReasons_ = 0;
  bool quitRequested_ = false;

  std::vector<SceneInfo> scenes_;
  Scene activeScene_;
  std::optional<PendingLoad> pendingLoad_;
  std::vector<std::pair<int, std::function<void(const Scene&)>>> sceneLoadedListeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine
