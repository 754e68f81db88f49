#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class VehicleInfo;

/// Raises or lowers the garage's current vehicle's body live from a slider; paying coins keeps
/// the new height, Back restores the old one.
class TuningStancePanel : public engine::Component {
 public:
  engine::Handle<engine::Slider> posSlider;
  engine::Handle<VehicleInfo> vehicleInfo;
  int currentVehicle = 0;
  /// Coin price of a stance change.
  int upgradeCost = 0;
  engine::Handle<engine::GameObject> confirmationPanel;
  float startYPos = 0.0f;
  engine::Vector3 pos;
  engine::Handle<engine::GameObject> applyChangesButton;

  void OnEnable() override;
  void OnDisable() override;

  void OnPositionChange();
  void Back();
  void ApplyChanges();
  void CloseConfirmationPanel();

 private:
  int sliderListener_ = 0;
};

}  // namespace game
