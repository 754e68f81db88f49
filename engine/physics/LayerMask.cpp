/*
 * Keeps one process-wide table of layer names and translates between names, indices and bit masks.
 * DefineLayer fills only empty slots with names not yet in use, so a name belongs to one layer and
 * stays there.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  // Built on first use, so callers running during static initialization find it filled too.
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "AI";
    n[9] = "Player";
    n[10] = "Ground";
    n[11] = "Vehicle";
    n[12] = "Track";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::DefineLayer(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount || name.empty()) {
    Debug::LogWarning("LayerMask: cannot name layer " + std::to_string(layer));
    return false;
  }
  std::string& slot = Names()[static_cast<std::size_t>(layer)];
  // Repeating a definition succeeds: "Track" for layer 12 returns true, for layer 13 false.
  if (slot == name) return true;
  if (!slot.empty() || NameToLayer(name) >= 0) {
    Debug::LogWarning("LayerMask: layer " + std::to_string(layer) + " or name '" +
                      std::string(name) + "' is already taken");
    return false;
  }
  slot = std::string(name);
  return true;
}

int LayerMask::MaskOf(std::string_view name) {
  const int layer = NameToLayer(name);
  // The one is unsigned because layer 31 needs the top bit; layer 10 gives 1024.
  return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

}  // namespace engine
