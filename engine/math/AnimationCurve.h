#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// One point of an AnimationCurve; tangents are slopes (value per second). An infinite tangent
/// holds the left key's value until the next key (a step).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

/// A float over time: cubic Hermite between keys, the end values outside the keyed range.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; a key at an already used time is dropped.
  AnimationCurve(std::initializer_list<Keyframe> keys);

  /// Inserts in time order and returns the key's index, or -1 if a key already has that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
  /// Removes the key at index; out-of-range indices are ignored.
  void RemoveKey(int index);
  float Evaluate(float time) const;

  int length() const { return static_cast<int>(keys_.size()); }
  /// Key by index; out-of-range indices give a default Keyframe.
  const Keyframe& operator[](int index) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// From (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
