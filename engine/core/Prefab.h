#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

/// A template that builds a fresh object hierarchy each time it is instantiated. The builder runs
/// inside a ConstructionScope, so hooks see every field it sets.
class Prefab {
 public:
  using Builder = std::function<GameObject&()>;

  Prefab() = default;
  Prefab(std::string name, Builder builder)
      : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(builder_); }
  GameObject& Build() const { return builder_(); }

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace engine
