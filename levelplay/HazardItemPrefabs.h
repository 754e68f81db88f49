#pragma once

#include <string_view>
#include <vector>

#include "levelplay/TrackItemPrefabs.h"

namespace game {

/// Builds a hazard or prop item ("Barrel", "Crate", "Hurdle", "Fan", "LaneCircuit",
/// "Parachute") under
/// `parent`; nullptr for a tag that is not one of them.
engine::GameObject* BuildHazardItem(const TrackItemSpec& spec, engine::Transform& parent);
/// The tags BuildHazardItem knows.
const std::vector<std::string_view>& HazardItemTags();

}  // namespace game
