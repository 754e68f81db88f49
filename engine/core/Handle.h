#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// A reference that can outlive its target: once the target is destroyed it reads as null.
/// Use it for every field, callback or delayed work that may outlive the object it names.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) token_ = static_cast<const Object*>(target)->token_;
  }
  Handle(T& target) : Handle(&target) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  /// The target, or nullptr when it was never set or has been destroyed.
  T* get() const {
    if (!token_ || !*token_) return nullptr;
    return static_cast<T*>(*token_);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { token_.reset(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<Object*> token_;
};

}  // namespace engine
