#pragma once

namespace game {

/// Registers two test scenes reached by name: "vehicles", every garage and kids vehicle model in
/// rows on a yard under a fixed camera, and "vehicles-drive", the drivable garage vehicle
/// "CurrentVehicle" on a yard with a ramp, the driving controls, nitro and the follow camera.
void RegisterVehicleShowcaseScenes();

}  // namespace game
