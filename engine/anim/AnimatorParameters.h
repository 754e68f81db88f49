#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named animator parameters. Reading an unknown name gives false/0; a trigger stays set until a
/// controller consumes it or it is reset.
class AnimatorParameters {
 public:
  void SetBool(std::string_view name, bool value) { Slot(name).value = value ? 1.0f : 0.0f; }
  void SetFloat(std::string_view name, float value) { Slot(name).value = value; }
  void SetInteger(std::string_view name, int value) {
    Slot(name).value = static_cast<float>(value);
  }
  void SetTrigger(std::string_view name) { Slot(name).value = 1.0f; }
  void ResetTrigger(std::string_view name) { Slot(name).value = 0.0f; }

  bool GetBool(std::string_view name) const { return Value(name) != 0.0f; }
  float GetFloat(std::string_view name) const { return Value(name); }
  int GetInteger(std::string_view name) const { return static_cast<int>(Value(name)); }
  /// True once per SetTrigger.
  bool ConsumeTrigger(std::string_view name);

  void Clear() { slots_.clear(); }

 private:
  struct Entry {
    std::string name;
    float value = 0.0f;
  };
  Entry& Slot(std::string_view name);
  float Value(std::string_view name) const;

  std::vector<Entry> slots_;
};

}  // namespace engine
