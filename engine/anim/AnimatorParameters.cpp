/*
 * Keeps bools, floats, integers and triggers alike as floats in one list searched by name; writes
 * and trigger consumption add a missing entry, while plain reads just give 0.
 */
#include "engine/anim/AnimatorParameters.h"

namespace engine {

AnimatorParameters::Entry& AnimatorParameters::Slot(std::string_view name) {
  for (auto& entry : slots_) {
    if (entry.name == name) return entry;
  }
  // Growing the vector can move its entries, so the returned reference holds only until the next
  // new name.
  slots_.push_back({std::string(name), 0.0f});
  return slots_.back();
}

float AnimatorParameters::Value(std::string_view name) const {
  for (const auto& entry : slots_) {
    if (entry.name == name) return entry.value;
  }
  return 0.0f;
}

bool AnimatorParameters::ConsumeTrigger(std::string_view name) {
  Entry& entry = Slot(name);
  const bool set = entry.value != 0.0f;
  entry.value = 0.0f;
  return set;
}

}  // namespace engine
