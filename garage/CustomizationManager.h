#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"
#include "garage/CoinPurchase.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace game {

class VehicleInfo;

/// The body part being painted.
enum class PaintType { FullBody = 1, Hood = 2, Roof = 3, Window = 4 };
/// The vinyl set being browsed.
enum class VinylType { Plain = 1, Colorful = 2, Camouflage = 3 };

/// Base readout values of one vehicle for the upgrade panel, in percent.
struct VehicleSpecs {
  float speed = 0.0f;
  float handling = 0.0f;
  float brake = 0.0f;
  int price = 0;
};
/// Every vehicle's base readout values.
struct VehicleSpecification {
  std::vector<VehicleSpecs> vehicleSpecs;
};

/// The hub of the garage's customization screens: switches between the main customization
/// panel and its sub-panels, forwards applied changes to the current vehicle's info, and runs
/// the upgrade panel (six categories, levels 1–20 bought with coins, three readouts).
class CustomizationManager : public engine::Component {
 public:
  static inline CustomizationManager* instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { instance = nullptr; });
  static constexpr int kCategories = 6;

  PaintType paintType = PaintType::FullBody;
  VinylType vinylType = VinylType::Colorful;
  std::vector<std::shared_ptr<engine::Texture>> plainTextures;
  std::vector<std::shared_ptr<engine::Texture>> colorfulTextures;
  std::vector<std::shared_ptr<engine::Texture>> camouflageTextures;
  /// What the upgrades panel returns to.
  engine::Handle<engine::GameObject> previousPanel;
  engine::Handle<engine::GameObject> mainCustomizationPanel;
  engine::Handle<engine::GameObject> upgradesPanel;
  engine::Handle<engine::GameObject> paintPanel;
  engine::Handle<engine::GameObject> rimsPanel;
  engine::Handle<engine::GameObject> tuningStancePanel;
  engine::Handle<engine::GameObject> vinylsPanel;
  engine::Handle<engine::GameObject> ledLightsPanel;
  engine::Handle<engine::GameObject> bodyPaintPanel;
  engine::Handle<engine::GameObject> vinylSelectionPanel;
  engine::Handle<engine::GameObject> cameraDragPanel;
  engine::Handle<engine::GameObject> specsBar;
  /// Shared by every garage panel.
  engine::Handle<engine::GameObject> notEnoughCashPanel;
  /// The garage panel, scaled back to full size when the customization closes.
  engine::Handle<engine::GameObject> garagePanel;
  // Level and price per category: engine, turbo, tires, transmission, suspension, nitro.
  engine::Handle<engine::Text> engineLevelText, enginePriceText;
  engine::Handle<engine::Text> turboLevelText, turboPriceText;
  engine::Handle<engine::Text> tiresLevelText, tiresPriceText;
  engine::Handle<engine::Text> transmissionLevelText, transmissionPriceText;
  engine::Handle<engine::Text> suspensionLevelText, suspensionPriceText;
  engine::Handle<engine::Text> nitroLevelText, nitroPriceText;
  engine::Handle<engine::Image> engineLevelFillBar, turboLevelFillBar, tiresLevelFillBar;
  engine::Handle<engine::Image> transmissionLevelFillBar, suspensionLevelFillBar;
  engine::Handle<engine::Image> nitroLevelFillBar;
  engine::Handle<engine::Image> speedFillBar, brakeFillBar, handlingFillBar;
  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::Text> speedFillBarText, brakeFillBarText, handlingFillBarText;
  engine::Handle<engine::Animator> engineAnimator, turboAnimator, wheelsAnimator;
  engine::Handle<engine::Animator> transmissionAnimator, nitroAnimator;
  /// The garage models' info, index = vehicle index.
  std::vector<engine::Handle<VehicleInfo>> vehiclesInfo;
  VehicleSpecification vehicleSpecification;
  float speedFillBarAmount = 0.0f, brakeFillBarAmount = 0.0f, handlingFillBarAmount = 0.0f;
  float speedFillAmount = 0.0f, brakeFillAmount = 0.0f, handlingFillAmount = 0.0f;
  int engineBasePrice = 0, turboBasePrice = 0, tiresBasePrice = 0;
  int transmissionBasePrice = 0, suspensionBasePrice = 0, nitroBasePrice = 0;
  std::string percentage = " %";
  int maxLevels = 20;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OpenMainCustomizationPanel();
  void CloseMainCustomizationPanel();
  void OpenUpgradesPanel();
  void CloseUpgradesPanel();
  void OpenRimsPanel();
  void CloseRimsPanel();
  void OpenPaintPanel();
  void ClosePaintPanel();
  /// 1 full body, 2 hood, 3 roof, 4 window.
  void OpenBodyPaintPanel(int i);
  void CloseBodyPaintPanel();
  void OpenTuningStancePanel();
  void CloseTuningStancePanel();
  void OpenVinylsPanel();
  void CloseVinylsPanel();
  /// 1 plain, 2 colourful, 3 camouflage; other values keep the set.
  void OpenVinylSelectionPanel(int i);
  void CloseVinylSelectionPanel();
  void OpenLEDPanel();
  void CloseLEDPanel();

  void ApplyRim(int selectedRim);
  void ApplyPaint();
  void ApplyTuning();
  void ApplyVinyl(int vinylType, int currentVinylTexture);
  void ApplyLEDLight();

  void UpgradeEngine();
  void UpgradeTurbo();
  void UpgradeTires();
  void UpgradeTransmission();
  void UpgradeSuspension();
  void UpgradeNitro();
  /// Recomputes the three readout targets from the base values and the levels.
  void SetVehicleSpecs();

  /// The garage's current vehicle's info (null when out of range).
  VehicleInfo* CurrentInfo() const;
  /// A coin purchase from one of the panels: its `confirmation` (if any) closes, and with too
  /// few coins the shared not-enough-coins panel shows.
  Purchase Buy(int price, bool owned, const engine::Handle<engine::GameObject>& confirmation,
               const std::function<void()>& unlock);

 private:
  struct Category;
  void Upgrade(int category);
  void ShowCategory(int category, int level);
  const Category& CategoryAt(int category) const;
};

}  // namespace game
