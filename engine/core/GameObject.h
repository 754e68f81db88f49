#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class Prefab;
class World;

/// `component` as a T, or nullptr. Most look-ups name the component's own class, and that is
/// settled by comparing type addresses before the general cast walks the class hierarchy.
template <typename T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component);
  }
  return dynamic_cast<T*>(component);
}

/// A scene object: name, tag, layer, active flag, a transform and its components.
class GameObject final : public Object {
 public:
  /// Creates an active object at the root of the current world. Its components' first hooks run
  /// as they are added, unless a ConstructionScope is open.
  static GameObject& Create(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  /// Systems that file objects by layer (physics) hear of the change as of a move.
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and through all its parents.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// True once Destroy has been called (the object is detached and waits for the frame's end).
  bool isDestroyed() const { return destroyRequested_; }
  /// This object or one of its parents waits for destruction: its hooks still run until the
  /// frame's end, but it is out of physics and drawing, and components not yet started never
  /// start.
  bool inDestroyedHierarchy() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  /// Removes one component at the end of the frame (OnDisable, then OnDestroy).
  void RemoveComponent(Component& component);

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = ComponentAs<T>(c.get()); typed && !c->destroying_) return typed;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = ComponentAs<T>(c.get()); typed && !c->destroying_) found.push_back(typed);
    }
    return found;
  }
  /// Depth first, this object included; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// This object, then each parent in turn.
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // World-wide queries over live objects.
  /// The first active object with this name; a path "a/b" walks children.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  /// Builds a copy of the template named "<name>(Clone)" at the pose, under the parent.
  static GameObject& Instantiate(const Prefab& original);
  static GameObject& Instantiate(const Prefab& original, Transform* parent);
  static GameObject& Instantiate(const Prefab& original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);

  /// Keeps the object (a root object) alive when another scene is loaded.
  static void DontDestroyOnLoad(GameObject& object);
  bool survivesSceneLoad() const { return dontDestroyOnLoad_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void ForEachComponentInChildren(bool includeInactive,
                                  const std::function<bool(Component&)>& visit) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool constructing_ = false;  // created inside an open ConstructionScope, not yet activated
  bool destroyRequested_ = false;
  bool dontDestroyOnLoad_ = false;
  World* world_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

/// Shows or hides the object a handle names; an unset handle or a destroyed object is skipped.
inline void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  ForEachComponentInChildren(includeInactive, [&found](Component& c) {
    found = ComponentAs<T>(&c);
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  ForEachComponentInChildren(includeInactive, [&found](Component& c) {
    if (auto* typed = ComponentAs<T>(&c)) found.push_back(typed);
    return true;
  });
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine

#include "engine/core/World.h"

namespace engine {

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  World::Current().ForEachComponent(includeInactive, [&found](Component& c) {
    found = ComponentAs<T>(&c);
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  World::Current().ForEachComponent(includeInactive, [&found](Component& c) {
    if (auto* typed = ComponentAs<T>(&c)) found.push_back(typed);
    return true;
  });
  return found;
}

}  // namespace engine
