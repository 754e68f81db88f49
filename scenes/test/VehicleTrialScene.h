#pragma once

namespace game {

/// Registers "vehicles-trial": every garage and kids vehicle side by side on a flat 4 km
/// straight, each driven by a VehicleTrial; when all are through, the table of their launch,
/// braking and top speed is logged (one line per vehicle) and the run ends.
void RegisterVehicleTrialScene();

}  // namespace game
