#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners called in the order they were added. Listeners may add or remove
/// listeners (their own included) while the list is being invoked: a listener removed during an
/// invocation is not called afterwards, one added during it waits for the next invocation.
template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  /// Copies get their own listener list (same callbacks, same ids).
  UiEvent(const UiEvent& other) { CopyFrom(other); }
  UiEvent& operator=(const UiEvent& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  UiEvent(UiEvent&&) noexcept = default;
  UiEvent& operator=(UiEvent&&) noexcept = default;

  /// Returns an id for RemoveListener; an empty function is ignored (id 0).
  int AddListener(Listener listener) {
    if (!listener) return 0;
    slots_.push_back(std::make_shared<Slot>(Slot{nextId_, std::move(listener), false}));
    return nextId_++;
  }
  /// False when no listener has this id.
  bool RemoveListener(int id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        slots_.erase(it);
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& slot : slots_) slot->removed = true;
    slots_.clear();
  }
  int listenerCount() const { return static_cast<int>(slots_.size()); }

  /// Calls every listener present when the call starts. Works on a snapshot, so the event may
  /// even be destroyed by one of its listeners.
  void Invoke(Args... args) const {
    if (slots_.empty()) return;
    const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
    for (const auto& slot : snapshot) {
      if (!slot->removed) slot->call(args...);
    }
  }

 private:
  struct Slot {
    int id;
    Listener call;
    bool removed;
  };

  void CopyFrom(const UiEvent& other) {
    RemoveAllListeners();
    for (const auto& slot : other.slots_) slots_.push_back(std::make_shared<Slot>(*slot));
    nextId_ = other.nextId_;
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  int nextId_ = 1;
};

}  // namespace engine
