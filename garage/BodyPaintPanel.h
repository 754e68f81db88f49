#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class ColorPicker;
class GameObject;
}  // namespace engine

namespace game {

class VehicleInfo;

/// Repaints the garage's current vehicle live from a colour picker; the colour is kept only
/// after a watched rewarded video. Back restores the colour the panel opened with.
class BodyPaintPanel : public engine::Component {
 public:
  engine::Handle<engine::ColorPicker> colorPicker;
  engine::Color bodyStartColor;
  engine::Color hoodStartColor, roofStartColor, windowStartColor;
  engine::Handle<engine::GameObject> confirmationPanel;
  int upgradeCost = 0;
  int currentVehicle = 0;
  engine::Handle<VehicleInfo> vehicleInfo;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnColorChange();
  void Back();
  void WatchVideoAD();
  /// The grant of the paint video; called by the reward dispatch only.
  void ApplyChanges();
  void CloseConfirmationPanel();

 private:
  int pickerListener_ = 0;
  int rewardRegistration_ = 0;
};

}  // namespace game
