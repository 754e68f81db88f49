#pragma once

#include "levelplay/TrackItemPrefabs.h"

namespace game {

/// Builds a hazard or prop item (a barrel, crate, spinning hurdle, fan, lane circuit or parachute
/// point) under `parent`; nullptr for a builder that is not one of them.
engine::GameObject* BuildHazardItem(ItemBuilder builder, const TrackItemSpec& spec,
                                    engine::Transform& parent);

}  // namespace game
