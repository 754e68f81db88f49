// Creation, activation and destruction of objects and components.
#include <algorithm>

#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject& World::CreateObject(std::string name) {
  std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
  GameObject& object = *created;
  object.world_ = this;
  objects_.push_back(std::move(created));
  if (constructionDepth_ > 0) {
    object.constructing_ = true;
    constructed_.emplace_back(object);
  } else {
    RefreshActivation(object);
  }
  return object;
}

void World::Attached(GameObject& object, Component& component) {
  if (!object.activeInHierarchy_) return;
  component.awoken_ = true;
  component.Awake();
  if (object.activeInHierarchy_ && component.enabled_ && !component.onEnableCalled_ &&
      !component.destroying_) {
    EnableComponent(component);
  }
}

void World::RefreshActivation(GameObject& object) {
  const Transform* parent = object.transform_.parent();
  const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
  const bool shouldBeActive = object.activeSelf_ && parentActive && !object.constructing_;
  if (shouldBeActive == object.activeInHierarchy_) return;
  if (shouldBeActive) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

void World::Activate(GameObject& object) {
  object.activeInHierarchy_ = true;
  // Hooks may add components or change activation; indices and re-checks keep this safe.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy_) return;
    Component& component = *object.components_[i];
    if (component.destroying_) continue;
    if (!component.awoken_) {
      component.awoken_ = true;
      component.Awake();
    }
    if (object.activeInHierarchy_ && component.enabled_ && !component.onEnableCalled_ &&
        !component.destroying_) {
      EnableComponent(component);
    }
  }
  RefreshChildren(object);
}

void World::Deactivate(GameObject& object) {
  object.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.onEnableCalled_) DisableComponent(component);
    component.DropScheduledWork();
  }
  RefreshChildren(object);
}

void World::RefreshChildren(GameObject& object) {
  // A copy: hooks run by the cascade may re-parent children.
  const std::vector<Transform*> children = object.transform_.children();
  for (Transform* child : children) {
    if (child->parent() == &object.transform_) RefreshActivation(child->gameObject());
  }
}

void World::EnableComponent(Component& component) {
  component.onEnableCalled_ = true;
  // Switched off and on within one phase, it keeps its place: the loop walking the list gives
  // it this frame's hook once, whether it was reached already or not.
  if (component.liveSlot_ < 0 && component.frameHooks_) {
    component.liveSlot_ = static_cast<int>(live_.size());
    live_.push_back(&component);
  }
  if (!component.started_) pendingStart_.emplace_back(component);
  component.OnEnable();
}

void World::DisableComponent(Component& component) {
  component.onEnableCalled_ = false;
  // The slot stays until the next compaction (hooks skip it meanwhile).
  if (component.liveSlot_ >= 0) liveHasHoles_ = true;
  component.OnDisable();
}

void World::NoteMoved(Transform& transform) {
  if (!tracksMoves_) return;
  transform.moveNoted_ = true;
  moved_.push_back(&transform);
}

void World::TrackMoves(bool track) {
  tracksMoves_ = track;
  if (!track) TakeMoved();
}

std::vector<Transform*> World::TakeMoved() {
  std::vector<Transform*> taken;
  taken.swap(moved_);
  for (Transform* transform : taken) transform->moveNoted_ = false;
  return taken;
}

void World::LeaveLive(Component& component) {
  if (component.liveSlot_ < 0) return;
  live_[static_cast<std::size_t>(component.liveSlot_)] = nullptr;
  component.liveSlot_ = -1;
  liveHasHoles_ = true;
}

void World::RequestDestroy(Object& target) {
  if (auto* object = dynamic_cast<GameObject*>(&target)) {
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    // Detached at once so child indices and look-ups no longer see it, keeping its world pose
    // (OnDisable and OnDestroy still read where it was); it keeps its activation until the end
    // of the frame, but subsystems take it out of physics and drawing now.
    DetachKeepingPose(object->transform_);
    destroyQueue_.emplace_back(target);
    for (Subsystem* subsystem : SubsystemsInOrder()) subsystem->DestroyRequested(target);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    if (component->destroying_) return;
    component->destroying_ = true;
    destroyQueue_.emplace_back(target);
    for (Subsystem* subsystem : SubsystemsInOrder()) subsystem->DestroyRequested(target);
  }
}

void World::DetachKeepingPose(Transform& transform) {
  if (!transform.parent()) return;
  const Vector3 position = transform.position();
  const Quaternion rotation = transform.rotation();
  const Vector3 scale = transform.lossyScale();
  transform.DetachFromParent();
  transform.SetLocalPosition(position);
  transform.SetLocalRotation(rotation);
  transform.SetLocalScale(scale);
}

void World::DestroyNow(GameObject& object) {
  object.destroyRequested_ = true;
  object.transform_.DetachFromParent();
  if (object.activeInHierarchy_) Deactivate(object);

  std::vector<GameObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform_.children()) {
      subtree.push_back(&child->gameObject());
    }
  }
  for (GameObject* member : subtree) {
    member->destroyRequested_ = true;
    for (std::size_t i = 0; i < member->components_.size(); ++i) {
      Component& component = *member->components_[i];
      component.destroying_ = true;
      LeaveLive(component);
      component.DropScheduledWork();
      component.OnDestroy();
    }
  }
  for (GameObject* member : subtree) {
    for (auto& component : member->components_) component->ReleaseHandles();
    member->ReleaseHandles();
  }
  // Going now: off the list of moved transforms (an entry whose note is cleared is dropped).
  bool noted = false;
  for (GameObject* member : subtree) {
    noted = noted || member->transform_.moveNoted_;
    member->transform_.moveNoted_ = false;
  }
  if (noted) std::erase_if(moved_, [](const Transform* t) { return !t->moveNoted_; });
  // Children are unlinked from each other before deletion so no destructor walks a freed parent.
  for (GameObject* member : subtree) {
    member->transform_.parent_ = nullptr;
    member->transform_.children_.clear();
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) {
    return o->destroyRequested_ && !o->token_;
  });
}

void World::DestroyComponentNow(Component& component) {
  GameObject& owner = *component.gameObject_;
  if (component.onEnableCalled_) DisableComponent(component);
  LeaveLive(component);
  component.DropScheduledWork();
  component.OnDestroy();
  component.ReleaseHandles();
  std::erase_if(owner.components_, [&component](const std::unique_ptr<Component>& c) {
    return c.get() == &component;
  });
}

void World::FlushDestroyed() {
  while (!destroyQueue_.empty()) {
    std::vector<Handle<Object>> queue;
    queue.swap(destroyQueue_);
    for (const auto& handle : queue) {
      Object* target = handle.get();
      if (!target) continue;
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
      }
    }
  }
  CompactLive();
}

void World::EndConstruction() {
  std::vector<Handle<GameObject>> constructed;
  constructed.swap(constructed_);
  for (const auto& handle : constructed) {
    if (GameObject* object = handle.get()) object->constructing_ = false;
  }
  for (const auto& handle : constructed) {
    if (GameObject* object = handle.get()) RefreshActivation(*object);
  }
}

ConstructionScope::ConstructionScope() {
  ++World::Current().constructionDepth_;
}

ConstructionScope::~ConstructionScope() {
  World& world = World::Current();
  if (--world.constructionDepth_ == 0) world.EndConstruction();
}

}  // namespace engine
