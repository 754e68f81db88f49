#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class ColorPicker;
class GameObject;
class RectTransform;
class Texture;
}  // namespace engine

namespace game {

class VehicleInfo;

/// Puts a sticker design (a vinyl) of the colourful set on the garage's current vehicle: browse,
/// tint with the colour picker, take it (owned, by video for designs 2, 5 and 7, or for coins).
/// Back restores the sticker texture and colour of the moment the panel opened.
class VinylSelectionPanel : public engine::Component {
 public:
  int currentVehicle = 0;
  int currentVinylTexture = 0;
  int maxTextures = 0;
  engine::Handle<engine::ColorPicker> colorPicker;
  std::shared_ptr<engine::Texture> bodyStartTexture;
  engine::Color bodyStartColor;
  engine::Handle<VehicleInfo> vehicleInfo;
  /// Coin price of any coin design.
  int upgradeCost = 0;
  engine::Handle<engine::GameObject> select;
  engine::Handle<engine::GameObject> buy;
  engine::Handle<engine::GameObject> watchvideoad;
  engine::Handle<engine::GameObject> confirmationPanel;
  engine::Handle<engine::GameObject> confirmationPanel1;
  bool once = false;
  /// The list of design tiles, 100 units per design.
  engine::Handle<engine::RectTransform> content;
  engine::Vector3 targetPos;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Next();
  void Previous();
  void Back();
  void selectbtn();
  void WatchVideoadBtn();
  void ApplyChanges();
  /// The grant of the vinyl video; called by the reward dispatch only.
  void ApplyChanges1();
  void CloseConfirmationPanel();
  /// The picker's listener: tints the sticker live.
  void OnColorChange();

  static bool IsVideoDesign(int design) { return design == 2 || design == 5 || design == 7; }

 private:
  void ButtonState();
  void Preview();
  int pickerListener_ = 0;
  int rewardRegistration_ = 0;
};

}  // namespace game
