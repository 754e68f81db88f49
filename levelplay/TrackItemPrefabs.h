#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "levelplay/ItemRegistry.h"

namespace game {

/// One item of a level file, placed in world space by the track builder.
struct TrackItemSpec {
  std::string tag;                     ///< "Ring", "Hardle", "checkpoint", "NewCar", ...
  engine::Vector3 position;            ///< world position (on the track surface + lateral offset)
  engine::Quaternion rotation;         ///< the track frame there (z forward along the track, y up)
  float trackWidth = 0;                ///< local track width
  const ItemExtras* extras = nullptr;  ///< its extras, as its kind allows them; may be null
  std::string name;                    ///< the object's name; empty: the tag
};

/// Builds one item under `parent` with the builder the item registry gives its tag; a tag the
/// registry does not know gives one log line and nullptr.
engine::GameObject* BuildTrackItem(const TrackItemSpec& spec, engine::Transform& parent);

}  // namespace game
