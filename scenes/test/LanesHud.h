#pragma once

namespace game {

class VehicleCamera;

/// The vehicle camera's own display and controls on a canvas: speed, shift-power bar and
/// nitro charges; steering arrows, gas, reverse, handbrake, shift and nitro; camera, lights,
/// reset and restart. Every control calls the camera.
void BuildVehicleCameraHud(VehicleCamera& camera);

}  // namespace game
