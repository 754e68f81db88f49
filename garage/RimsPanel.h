#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class VehicleInfo;

/// Browses the rims of the garage's current vehicle, previewing each on its wheels: owned rims
/// are taken for free, rims 2, 5 and 7 unlock by a rewarded video, the others cost coins.
/// Leaving without taking one puts back the rim applied when the panel opened.
class RimsPanel : public engine::Component {
 public:
  engine::Handle<VehicleInfo> vehicleInfo;
  int currentVehicle = 0;
  int currentRim = 0;
  int startRim = 0;
  /// Coin price of any coin rim.
  int upgradeCost = 0;
  engine::Handle<engine::GameObject> select;
  /// Stands where `select` would when the browsed rim is the one already fitted.
  engine::Handle<engine::GameObject> applied;
  engine::Handle<engine::GameObject> buy;
  engine::Handle<engine::GameObject> watchvideoad;
  engine::Handle<engine::GameObject> confirmationPanel;
  engine::Handle<engine::GameObject> confirmationPanel1;
  bool once = false;
  /// The list of rim tiles, 100 units per rim.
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
  /// Coin purchase confirmed.
  void ApplyChanges();
  /// The grant of the rim video; called by the reward dispatch only.
  void ApplyChanges1();
  void CloseConfirmationPanel();

  /// Whether rim `rim` unlocks by video.
  static bool IsVideoRim(int rim) { return rim == 2 || rim == 5 || rim == 7; }

 private:
  void ButtonState();
  bool Owned(int rim) const;
  int rewardRegistration_ = 0;
};

}  // namespace game
