// Scene registry and loading, and the SceneManager facade over the current world.
#include <string>
#include <vector>

#include "engine/core/ConstructionScope.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

int World::FindScene(int buildIndex) const {
  if (buildIndex < 0) return -1;
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].buildIndex == buildIndex) return static_cast<int>(i);
  }
  return -1;
}

int World::FindScene(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    for (const auto& candidate : scenes_[i].names) {
      if (candidate == name) return static_cast<int>(i);
    }
  }
  return -1;
}

void World::UnloadScene() {
  for (Subsystem* subsystem : SubsystemsInOrder()) subsystem->BeforeSceneUnload();
  // Objects made by OnDisable or OnDestroy of the old scene belong to it too, so go round
  // until only survivors are left (a few rounds: a hook that always makes more must not hang
  // the load).
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<GameObject*> leaving;
    for (GameObject* root : RootObjects()) {
      if (!root->dontDestroyOnLoad_) leaving.push_back(root);
    }
    if (leaving.empty()) break;
    if (round == kRounds - 1) {
      Debug::LogError("Scene unload: objects kept being created while the scene unloaded; " +
                      std::to_string(leaving.size()) + " left to the next scene");
      break;
    }
    for (GameObject* root : leaving) {
      if (!root->destroyRequested_) DestroyNow(*root);
    }
    FlushDestroyed();
  }
}

void World::ApplyPendingLoad() {
  if (!pendingLoad_) return;
  const PendingLoad load = *pendingLoad_;
  pendingLoad_.reset();
  UnloadScene();
  // The new scene's first step comes a whole step after its load, whatever part of a step the
  // old scene left over: the steps of a headless run then fall between the same frames.
  clock_.fixedAccumulator = 0.0;
  const SceneInfo& info = scenes_[static_cast<std::size_t>(load.sceneIndex)];
  activeScene_ = Scene{info.buildIndex, info.names.empty() ? std::string() : info.names.front()};
  if (info.build) {
    ConstructionScope scope;
    info.build();
  }
  if (load.operation) load.operation->done_ = true;
  const auto listeners = sceneLoadedListeners_;
  for (const auto& [id, listener] : listeners) listener(activeScene_);
  // What the build destroyed at once (a duplicate of a surviving service, in its Awake) goes
  // now, before the next frame runs any of its hooks.
  FlushDestroyed();
}

void SceneManager::Register(SceneInfo scene) {
  World::Current().scenes_.push_back(std::move(scene));
}

bool SceneManager::IsRegistered(std::string_view name) {
  return World::Current().FindScene(name) >= 0;
}

bool SceneManager::IsRegistered(int buildIndex) {
  return World::Current().FindScene(buildIndex) >= 0;
}

std::shared_ptr<AsyncOperation> World::RequestLoad(int sceneIndex, std::string_view what,
                                                   bool async) {
  if (sceneIndex < 0) {
    Debug::LogError("Scene '" + std::string(what) +
                    "' couldn't be loaded because it is not in the list of registered scenes");
    return nullptr;
  }
  auto operation = async ? std::make_shared<AsyncOperation>() : nullptr;
  // The last request of a frame wins; an earlier one's operation still completes with it.
  if (pendingLoad_ && pendingLoad_->operation && !operation) operation = pendingLoad_->operation;
  pendingLoad_ = PendingLoad{sceneIndex, operation};
  return operation;
}

void SceneManager::LoadScene(int buildIndex) {
  World& world = World::Current();
  world.RequestLoad(world.FindScene(buildIndex), std::to_string(buildIndex), false);
}

void SceneManager::LoadScene(std::string_view name) {
  World& world = World::Current();
  world.RequestLoad(world.FindScene(name), name, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  World& world = World::Current();
  return world.RequestLoad(world.FindScene(buildIndex), std::to_string(buildIndex), true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  World& world = World::Current();
  return world.RequestLoad(world.FindScene(name), name, true);
}

Scene SceneManager::GetActiveScene() {
  return World::Current().activeScene_;
}

int SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
  World& world = World::Current();
  const int id = world.nextListenerId_++;
  world.sceneLoadedListeners_.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  std::erase_if(World::Current().sceneLoadedListeners_,
                [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
