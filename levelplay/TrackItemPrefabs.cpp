#include "levelplay/TrackItemPrefabs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace game {

engine::GameObject* BuildTrackItem(const TrackItemSpec& spec, engine::Transform& parent) {
  (void)parent;
  engine::Debug::LogWarning("Unknown track item tag \"" + spec.tag + "\"");
  return nullptr;
}

}  // namespace game
