#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class ColorPicker;
class GameObject;
}  // namespace engine

namespace game {

class VehicleInfo;

/// Buys the LED underglow of the garage's current vehicle for coins, showing it meanwhile.
class LEDLightPanel : public engine::Component {
 public:
  engine::Handle<engine::ColorPicker> colorPicker;
  std::string _EmissionColor = "_EmissionColor";
  int currentVehicle = 0;
  engine::Handle<VehicleInfo> vehicleInfo;
  engine::Color startColor;
  /// Whether the LED was owned when the panel opened (the glow is previewed meanwhile).
  bool startState = false;
  /// Coin price of the LED light.
  int upgradeCost = 0;
  engine::Handle<engine::GameObject> confirmationPanel;
  engine::Handle<engine::GameObject> applyChangesButton;

  void OnEnable() override;
  void OnDisable() override;

  void ApplyChanges();
  void Back();
  void CloseConfirmationPanel();
  /// Shown on the panel; changes nothing.
  void OnColorChange() {}

 private:
  int pickerListener_ = 0;
};

}  // namespace game
