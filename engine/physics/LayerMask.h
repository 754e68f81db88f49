#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A set of layers as bits (bit i = layer i), with the project's layer names. Layers are
/// process-wide: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5, and the
/// game's "AI" 8, "Player" 9, "Ground" 10, "Vehicle" 11, "Track" 12.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  /// The layer index of a name, or -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or "" for an unnamed or out-of-range index.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names add nothing.
  template <typename... Names>
  static int GetMask(const Names&... names) {
    return (0 | ... | MaskOf(std::string_view(names)));
  }
  /// Names a free layer (scenes that need more than the built-in ones); false when the index is
  /// out of range or already named otherwise.
  static bool DefineLayer(int layer, std::string_view name);

 private:
  static int MaskOf(std::string_view name);
};

}  // namespace engine
