#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The garage's first panel: the 29 models in a row 20 units apart on a common parent, one
/// shown at a time and turning, its rating bars, buying with coins, the vehicle offer
/// of every fifth opening (unlocked by a rewarded video), a rewarded coin offer, and Continue,
/// which stores the shown vehicle and moves on by mode.
class VehicleSelection : public engine::Component {
 public:
  /// The ladder of vehicles the offer walks through.
  static constexpr int kOfferLadder[] = {2, 4, 6, 9, 12, 15, 18, 21};
  static constexpr float kSpacing = 20.0f;
  static constexpr int kCoinReward = 1000;

  engine::Handle<engine::GameObject> inapppanel;
  engine::Handle<engine::GameObject> loadiongpanel;
  engine::Handle<engine::GameObject> selectButton;
  engine::Handle<engine::GameObject> selectButton1;
  engine::Handle<engine::GameObject> buyButton;
  engine::Handle<engine::GameObject> watchvideoadunlock;
  engine::Handle<engine::GameObject> Selectionpanel;
  engine::Handle<engine::GameObject> watchvideopanelpanel;
  engine::Handle<engine::GameObject> mainPanel;
  /// The career level list.
  engine::Handle<engine::GameObject> modeSelectionPanel;
  engine::Handle<engine::GameObject> MultiplayerSelectionPanel;
  engine::Handle<engine::GameObject> notEnoughCashPanel;
  engine::Handle<engine::GameObject> storePanel;
  /// The models, index = vehicle index; child 0 of each is its effect object.
  std::vector<engine::Handle<engine::GameObject>> vehicles;
  engine::Handle<engine::Image> vehicleImage;
  std::vector<std::shared_ptr<engine::Sprite>> vehicleSprites;
  std::vector<engine::Handle<engine::GameObject>> vehiclesChidImages;
  engine::Handle<engine::Image> raceFillBar;
  engine::Handle<engine::Image> brakeFillBar;
  engine::Handle<engine::Image> handlingFillBar;
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::GameObject> next;
  engine::Handle<engine::GameObject> perivous;
  /// A figure beside each model.
  std::vector<engine::Handle<engine::GameObject>> character;
  engine::Handle<engine::GameObject> allcars;
  engine::Handle<engine::GameObject> coinsbar;
  int currentVehicle = 0;
  int coins = 0;
  std::vector<bool> vehiclesUnlocked;
  /// Coin price per vehicle; its length is the number of vehicles.
  std::vector<int> prices;
  std::vector<float> race;
  std::vector<float> brake;
  std::vector<float> handling;
  /// Carries the turntable used while a customization panel is open.
  engine::Handle<engine::GameObject> camer;
  /// The models' common parent.
  engine::Handle<engine::GameObject> objpar;
  /// Controls of the offer panel, elements 0–3.
  std::vector<engine::Handle<engine::GameObject>> extra;
  int count = 0;
  engine::Handle<engine::GameObject> hand;
  engine::Handle<engine::AudioSource> movingsound;
  engine::Vector3 pos;
  bool selectvehicle = false;
  engine::Handle<engine::GameObject> custompanel;
  /// Tutorial hints; elements 0 and 1 used.
  std::vector<engine::Handle<engine::GameObject>> Tutorial;
  /// The shown vehicle's name, and the names per vehicle.
  engine::Handle<engine::Text> nameText;
  std::vector<std::string> names;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  void Next();
  void Previous();
  void BuyVehicle();
  void Continue();
  void Continue1();
  void backselection1();
  void watchvideoadtounlock();
  void BuyCoinPack1();
  void SelectVehicle(int i);
  void customization();
  void OpenStore();
  void Back();
  void CloseNotEnoughCashPanel();
  /// From the not-enough-coins message: the coin store, with the garage's coin bar hidden.
  void GetCoins();
  /// The grant of the garage coin video (+1000); called by the reward dispatch only.
  void RewardUser();
  /// The grant of the vehicle offer's video; called by the reward dispatch only.
  void BuyVehicleWatchVideoad();

  /// The first locked vehicle of the offer ladder, or -1 when all are open.
  static int OfferedVehicle();

 private:
  void VehicleOffer();
  void LockDisplay();
  void Unlock(int index);
  void Show(int index, bool shown);
  void SetGarageVehicle() const;
  void ShowCoins();
  int vehicleCount() const { return static_cast<int>(prices.size()); }
  /// The player's stored vehicle when it is open, else 0; an out-of-range one is logged.
  int StoredOpenVehicle() const;
  /// Places the row so that `index` stands in front of the camera at once.
  void JumpTo(int index);

  /// The vehicle this visit opened on; declining the offer returns to it.
  int openedOn_ = 0;
  int coinRegistration_ = 0;
  int offerRegistration_ = 0;
};

}  // namespace game
