#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

/// One item of a level file, placed in world space by the track builder.
struct TrackItemSpec {
  std::string tag;              ///< "Ring", "Hardle", "checkpoint", "NewCar", ...
  engine::Vector3 position;     ///< world position (on the track surface + lateral offset)
  engine::Quaternion rotation;  ///< the track frame there (z forward along the track, y up)
  float trackWidth = 0;         ///< local track width
  const nlohmann::json* params = nullptr;  ///< item extras from the level file, may be null
};

/// Builds one item under `parent`; an unknown tag gives one log line and nullptr.
engine::GameObject* BuildTrackItem(const TrackItemSpec& spec, engine::Transform& parent);
/// Every tag BuildTrackItem knows.
std::vector<std::string_view> TrackItemTags();

}  // namespace game
