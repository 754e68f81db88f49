#pragma once

#include <cstdint>

namespace engine {

/// The engine's seedable random source (one per process, deterministic for a given seed).
class Random {
 public:
  static void InitState(std::uint32_t seed);
  /// Integer in [minInclusive, maxExclusive); an empty range gives its lower bound.
  static int Range(int minInclusive, int maxExclusive);
  /// Float in [min, max].
  static float Range(float min, float max);
  /// Float in [0, 1].
  static float value();
};

}  // namespace engine
