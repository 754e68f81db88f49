#pragma once

#include <string>

namespace game {

/// Registers scene 3, the race against computer opponents (also "Race").
void RegisterRaceScene();

/// Builds scene 3 for the stored "LevelNo" (race levels 0–9) and "CurrentVehicle". A race file
/// that does not load gives its one log line and the menu instead.
void BuildRaceScene();

/// The error line of the race level scene 3 would build now, empty when it loads.
std::string RaceLevelError();

}  // namespace game
