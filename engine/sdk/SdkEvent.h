#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

/// A list of listeners an SDK calls back. Listeners added with an owner are skipped and dropped
/// once the owner is destroyed, so a callback never reaches a dead component.
template <typename... Args>
class SdkEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for Remove.
  int Add(Listener listener) { return AddEntry(nullptr, false, std::move(listener)); }
  int Add(const Component& owner, Listener listener) {
    return AddEntry(&owner, true, std::move(listener));
  }
  void Remove(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  /// Calls the listeners present when it starts, in the order they were added; one removed by an
  /// earlier listener is skipped.
  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.hasOwner && !entry.owner; });
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      const bool present = std::any_of(entries_.begin(), entries_.end(),
                                       [&entry](const Entry& e) { return e.id == entry.id; });
      if (!present || (entry.hasOwner && !entry.owner)) continue;
      (*entry.listener)(args...);
    }
  }

 private:
  struct Entry {
    int id;
    bool hasOwner;
    Handle<const Component> owner;
    std::shared_ptr<Listener> listener;
  };

  int AddEntry(const Component* owner, bool hasOwner, Listener listener) {
    const int id = nextId_++;
    entries_.push_back(Entry{id, hasOwner, Handle<const Component>(owner),
                             std::make_shared<Listener>(std::move(listener))});
    return id;
  }

  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace engine
