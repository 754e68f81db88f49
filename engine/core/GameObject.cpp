/*
 * Carries out the object operations that involve the world or the hierarchy: creation, activation,
 * attaching components, searching and cloning. State changes are recorded on the object and then
 * reported to the world, which does the follow-up work. Searches by name and through children walk
 * the transform tree with an explicit stack, while the tag search scans the world's flat object
 * list, so their result orders can differ. Cloning wraps a prefab's build in a construction scope,
 * so that hooks see a finished object.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ConstructionScope.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
  return World::Current().CreateObject(std::move(name));
}

void GameObject::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  // An object whose move is already noted needs no second report.
  if (world_ && !transform_.moveNoted_) world_->NoteMoved(transform_);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Only the object's own flag changes here; activeInHierarchy_ also depends on the parents and is
  // left to the world.
  world_->RefreshActivation(*this);
}

bool GameObject::inDestroyedHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (t->gameObject().destroyRequested_) return true;
  }
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  // The reference is taken before the pointer is moved into the list. The back pointer and the
  // list entry must both be in place before Attached, because the component's first hooks may run
  // from there and look up their object or siblings.
  Component& added = *component;
  components_.push_back(std::move(component));
  world_->Attached(*this, added);
}

void GameObject::RemoveComponent(Component& component) {
  world_->RequestDestroy(component);
}

void GameObject::ForEachComponentInChildren(bool includeInactive,
                                            const std::function<bool(Component&)>& visit) const {
  // Depth first, so a component on the object itself is found before one on its children.
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* object = stack.back();
    stack.pop_back();
    // Skipping an inactive object skips its whole subtree, as nothing below it can be active in
    // the hierarchy.
    if (!includeInactive && !object->activeInHierarchy_) continue;
    for (const auto& c : object->components_) {
      // A false from `visit` ends the entire walk, not just this object. The visitor must not add
      // components to the object being visited, since growing the list would invalidate this loop.
      if (!c->destroying_ && !visit(*c)) return;
    }
    const auto& children = object->transform_.children();
    // Pushed in reverse so the first child is popped first: children A and B go on as B, A, and
    // A's whole subtree is visited before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      stack.push_back(&(*it)->gameObject());
    }
  }
}

GameObject* GameObject::Find(std::string_view name) {
  const std::size_t slash = name.find('/');
  // For "a/b/c", `first` is "a" and the rest, "b/c", is looked up from the matching root. Without
  // a slash, `first` is the whole name.
  const std::string_view first = name.substr(0, slash);
  GameObject* found = nullptr;
  for (GameObject* root : World::Current().RootObjects()) {
    // A bare name matches any active object; a path starts at a root.
    std::vector<GameObject*> stack{root};
    while (!stack.empty() && !found) {
      GameObject* object = stack.back();
      stack.pop_back();
      if (!object->activeInHierarchy_) continue;
      if (object->name_ == first) {
        if (slash == std::string_view::npos) {
          found = object;
        } else if (Transform* child = object->transform_.Find(name.substr(slash + 1));
                   child && child->gameObject().activeInHierarchy_) {
          // If the child is absent or inactive, `found` stays null and the search goes on, so
          // another root of the same name still gets its chance.
          found = &child->gameObject();
        }
      }
      // A path compares its first part with roots only, so children are never pushed for it.
      if (slash != std::string_view::npos) continue;
      const auto& children = object->transform_.children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        stack.push_back(&(*it)->gameObject());
      }
    }
    if (found) break;
  }
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  // Collects every match to return just the first, so the cost grows with all objects in the
  // world; keep the result instead of asking every frame.
  const auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (const auto& object : World::Current().objects_) {
    // An object waiting for the frame's end after Destroy is passed over.
    if (object->activeInHierarchy_ && !object->destroyRequested_ && object->tag_ == tag) {
      found.push_back(object.get());
    }
  }
  return found;
}

namespace {
// Position and rotation come as a pair: `rotation` is dereferenced whenever `position` is set, so
// pass both or neither.
GameObject& BuildClone(const Prefab& original, Transform* parent, const Vector3* position,
                       const Quaternion* rotation) {
  // Stays open until the return, so Awake and OnEnable find the name, parent and pose already set.
  // Without an outer scope they run before the caller receives the clone; inside one, they wait
  // for it to close.
  ConstructionScope scope;
  GameObject& clone = original.Build();
  clone.SetName(original.name() + "(Clone)");
  if (parent) clone.transform().SetParent(parent, false);
  // Applied after parenting, so the requested pose is the last change made to the transform.
  if (position) clone.transform().SetPositionAndRotation(*position, *rotation);
  return clone;
}
}  // namespace

GameObject& GameObject::Instantiate(const Prefab& original) {
  return BuildClone(original, nullptr, nullptr, nullptr);
}

GameObject& GameObject::Instantiate(const Prefab& original, Transform* parent) {
  return BuildClone(original, parent, nullptr, nullptr);
}

GameObject& GameObject::Instantiate(const Prefab& original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
  return BuildClone(original, parent, &position, &rotation);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform_.root().gameObject();
  if (&root != &object) {
    Debug::LogWarning("DontDestroyOnLoad: '" + object.name() +
                      "' is not a root; keeping its root '" + root.name() + "'");
  }
  // The flag goes on the root, so passing a child keeps the top of its tree, with a warning,
  // instead of the child alone.
  root.dontDestroyOnLoad_ = true;
}

}  // namespace engine
