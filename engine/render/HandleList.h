#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// Objects registered with a system, kept in the order they were added. Adding and removing are
/// constant time: each object knows its slot, a removed slot is cleared and the list is compacted
/// once half of it is empty, so registering every renderer of a large level stays linear.
/// Iteration yields the handles, empty ones included (an object may also die unregistered).
template <typename T>
class HandleList {
 public:
  void Add(T& item) {
    if (const auto it = slots_.find(&item); it != slots_.end() && items_[it->second].get() == &item)
      return;
    slots_[&item] = items_.size();
    items_.emplace_back(&item);
  }

  void Remove(T& item) {
    const auto it = slots_.find(&item);
    if (it == slots_.end()) return;
    if (items_[it->second].get() == &item) {
      items_[it->second] = nullptr;
      ++cleared_;
    }
    slots_.erase(it);
    if (cleared_ * 2 > items_.size()) Compact();
  }

  const std::vector<Handle<T>>& handles() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  void Compact() {
    std::erase_if(items_, [](const Handle<T>& h) { return !h; });
    slots_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) slots_[items_[i].get()] = i;
    cleared_ = 0;
  }

  std::vector<Handle<T>> items_;
  std::unordered_map<const T*, std::size_t> slots_;
  std::size_t cleared_ = 0;
};

}  // namespace engine
