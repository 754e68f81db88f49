#pragma once

#include <vector>

#include "common/MenuFlags.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyRewards;

/// The main menu: its panels and transitions, the mode choice, the daily reward and its double,
/// the first three tutorial hints, and the return from a level. Its static flags (`MenuFlags`,
/// kept in common/ so the level can set them) carry decisions from the gameplay scene back to the
/// menu.
class MainMenu : public engine::Component, public MenuFlags {
 public:
  /// Declared for the scene data; never assigned.
  static inline MainMenu* Insatnce = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { Insatnce = nullptr; });

  engine::Handle<engine::GameObject> privacypolicy;
  engine::Handle<engine::GameObject> dailyrewardp;
  engine::Handle<engine::GameObject> splashPanel;
  engine::Handle<engine::GameObject> mainPanel;
  engine::Handle<engine::GameObject> vehicleSelectionPanel;
  /// The career level list ("levelSelection").
  engine::Handle<engine::GameObject> Levelselection;
  engine::Handle<engine::GameObject> Loading;
  engine::Handle<engine::GameObject> adspanel;
  /// The kids level list ("KidsLevelSelection").
  engine::Handle<engine::GameObject> kidsLevelSelection;
  engine::Handle<engine::GameObject> modePanel;
  engine::Handle<engine::GameObject> storePanel;
  engine::Handle<engine::GameObject> settingsPanel;
  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::Text> coinsText1;
  engine::Handle<engine::Text> coinstext1;
  /// Last coin total read from the store.
  int coins = 0;
  engine::Handle<engine::Button> coinsMode;
  engine::Handle<engine::GameObject> kidsselectionad;
  int lastSavedEnergyPoints = 0;
  /// Day of the last daily reward claimed since the menu scene loaded; 0 at creation.
  int currentday = 0;
  /// Tutorial hints; elements 0, 1 and 2 are used.
  std::vector<engine::Handle<engine::GameObject>> Tutorial;
  /// A short notice shown when a link cannot be opened (no browser, or a refused link), so the
  /// button does not seem dead; it hides itself.
  engine::Handle<engine::GameObject> linkNotice;
  /// The daily-reward component whose prize-claimed notification this menu grants.
  engine::Handle<DailyRewards> dailyRewards;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Play();
  /// 0 career, 1 free mode, 2 kids, 3 race; other values are stored and change nothing.
  void SelectMode(int i);
  void OpenBikesPanel();
  void BackFromMenu();
  void BackFromMode();
  void OpenStore();
  void OpenSettings();
  void CloseSettings();
  /// Daily-reward panel on; no click.
  void dailyreward();
  /// Asks for a video that pays the claimed day's coins once more; no click.
  void RewardDouble();
  void RateUs();
  void MoreGame();
  void AD1();
  void AD2();
  void privacypolicybtn();
  void privacypolicyaccept();
  void EXIT();

  /// Grants the prize of `day` (1–7); other days grant nothing.
  void OnClaimPrizeDailyRewards(int day);
  /// The grant of the daily double's rewarded video; called by the reward dispatch only.
  void RewardDoubleDone();

  /// Coins of a daily-reward day (0 for days that grant vehicles or nothing).
  static int DailyCoins(int day);
  /// Coins the double of a claimed day pays (days 1, 3, 4 and 5 only).
  static int DailyDoubleCoins(int day);

 private:
  void SetTutorial(int index, bool active) const;
  void ShowCoins();
  void Promote(int slot);
  /// Opens `url`; a link that cannot be opened shows `linkNotice`.
  void OpenLink(const std::string& url) const;

  int claimListener_ = 0;
  int rewardRegistration_ = 0;
};

}  // namespace game
